/*
 * Traces the iso values one after another, giving each a fresh sink that writes its segments and
 * tallies its triangles. The work array is shared by the tracing, the sink and the label choice,
 * so a value's label has to be chosen before the next value is traced.
 */
#include "isolines/tracing.h"

#include "common/grid/grid.h"
#include "common/grid/trace.h"

namespace melvas {
namespace {

// Writes each triangle's segments with code K, counts the triangles and marks their cells.
class Isoline final : public grid::TraceSink {
  public:
    Isoline(Drawing& out, rt::ProgressLine& progress, std::span<int32_t> work, int32_t k)
        : out_(out), progress_(progress), work_(work), k_(k) {}
    void row(int32_t i) override { progress_.show(i); }
    void triangle(int32_t i, int32_t j, const grid::TriangleSegments& t) override {
        for (const grid::TraceSegment& s : t.segments())
            out_.segment(s.a.x, s.a.y, s.b.x, s.b.y, k_);
        ++nseg;
        // Adds to what the entry already holds: an entry of 1 hit by two triangles becomes 3.
        ++work_[static_cast<size_t>(grid::GRIDINDEX(i, j) - 1)];
    }
    int32_t nseg = 0;

  private:
    Drawing& out_;
    rt::ProgressLine& progress_;
    std::span<int32_t> work_;
    int32_t k_;
};

}  // namespace

std::vector<Label> trace_isolines(Drawing& out, std::span<float> field, std::span<int32_t> work,
                                  std::span<const float> iso, rt::ProgressLine& progress) {
    std::vector<Label> labels(iso.size());
    const grid::TraceField cells(field, work);
    for (size_t k = 0; k < iso.size(); ++k) {
        // Codes count from 1 while the index counts from 0, so iso[0] is written with code 1.
        const auto number = static_cast<int32_t>(k + 1);
        Isoline line(out, progress, work, number);
        cells.trace(iso[k], grid::isoline_rules, line);
        choose_label(labels[k], number, line.nseg, work);
    }
    return labels;
}

}  // namespace melvas
