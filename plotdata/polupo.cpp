#include "plotdata/polupo.h"

#include "common/grid/trace.h"
#include "common/records/format.h"

namespace plot {
namespace {

// Every segment of a traced triangle becomes a record the moment it is found.
class RecordSink final : public grid::TraceSink {
  public:
    RecordSink(rt::NewFile& out, int32_t k) : out_(out), k_(k) {}
    void triangle(int32_t i, int32_t j, const grid::TriangleSegments& t) override {
        for (const grid::TraceSegment& s : t.segments())
            out_.line(segment_record(k_, i, j, s.a.x, s.a.y, s.b.x, s.b.y));
    }

  private:
    rt::NewFile& out_;
    int32_t k_;
};

}  // namespace

std::string extent_record(int32_t nx, int32_t ny) {
    const rt::Item items[] = {0.0f, 0.0f, float(nx - 1), float(ny - 1)};
    return rt::format_checked("(8F6.2)", items, "POLUPO.AUX").lines.at(0);
}

std::string segment_record(int32_t k, int32_t i, int32_t j, float x1, float y1, float x2,
                           float y2) {
    const rt::Item items[] = {k, i, j, x1, y1, x2, y2};
    // Parsed once: the file has a record per segment.
    static const rt::Format segment("(3I3,4F6.2)");
    std::string r;
    segment.append_checked(r, items, "POLUPO.AUX");
    return r;
}

void trace_isolines(rt::NewFile& out, std::vector<float>& field, const std::vector<int32_t>& work,
                    const std::vector<float>& iso) {
    rt::ProgressLine progress = progress_wait();
    const grid::TraceField cells(field, work);
    for (size_t k = 1;; ++k) {
        // Once at the head of every pass, the one that ends the loop included.
        progress.next();
        if (k > iso.size()) break;
        RecordSink sink(out, static_cast<int32_t>(k));
        cells.trace(iso[k - 1], grid::plot_rules, sink);
    }
}

}  // namespace plot
