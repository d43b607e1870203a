/*
 * Reads and writes the concentration exchange files by handing each record to the list or
 * fixed-format readers and moving the typed items into plain structs and vectors. Calls consume
 * the source in file order, so a header must be read before its rows and the grid head before the
 * knot codes, which need its NX and NY. Counts and dimensions are tested before they size a vector
 * or a format string. Most failures end in an error stop, but the excluded-point reader simply
 * ends its list at a record it cannot read.
 */
#include "common/grid/concfiles.h"

#include <string>

#include "common/grid/grid.h"
#include "common/records/format.h"
#include "common/records/listread.h"
#include "common/records/numtext.h"

namespace conc {
namespace {

constexpr int32_t max_nq = 20;
// Also bounds the item string that read_grid_head builds from the count.
constexpr int32_t max_ns = 10000;

// One line already taken from a file, read again on its own: a list read of it cannot run on
// into the next record, and its messages still name the file and the line.
class OneLine final : public pc::LineSource {
  public:
    // Name and line number are copied now, so build this right after the line is taken, before the
    // source moves on.
    OneLine(const pc::LineSource& from, std::string text)
        : name_(from.name()), line_(from.line_no()), text_(std::move(text)) {}
    std::optional<std::string> next() override {
        // The second call reports the end, so a list that wants more items than the line holds
        // fails instead of taking the next record.
        if (done_) return std::nullopt;
        done_ = true;
        return text_;
    }
    const std::string& name() const override { return name_; }
    long line_no() const override { return line_; }

  private:
    std::string name_;
    long line_;
    std::string text_;
    bool done_ = false;
};

std::string take_line(pc::LineSource& src) {
    std::optional<std::string> line = src.next();
    // The dereference below relies on this call not returning.
    if (!line) rt::detail::stop_at_end(src);
    return std::move(*line);
}

// Each item must hold a float, so pass only the results of formats with real fields.
std::vector<float> reals(const std::vector<rt::Item>& items) {
    std::vector<float> v;
    v.reserve(items.size());
    for (const rt::Item& it : items) v.push_back(std::get<float>(it));
    return v;
}

}  // namespace

FieldHeader read_field_header(pc::LineSource& src, bool with_component) {
    // The letters fix the type at each position, r for float and i for int32_t; the std::get calls
    // below must match them.
    std::vector<rt::Item> it = rt::read_list(src, with_component ? "rrri" : "rrr");
    FieldHeader h;
    h.cmin = std::get<float>(it[0]);
    h.cmax = std::get<float>(it[1]);
    h.third = std::get<float>(it[2]);
    if (with_component) h.kcomp = std::get<int32_t>(it[3]);
    return h;
}

std::vector<float> read_field_rows(pc::LineSource& src, int32_t nx, int32_t ny) {
    // Must come before the reserve: a negative dimension cast to size_t would become a huge size.
    grid::check_limits(nx, ny, src.name().c_str());
    std::vector<float> c;
    c.reserve(static_cast<size_t>(nx) * static_cast<size_t>(ny));
    const rt::Format rows("(5E12.6)");
    for (int32_t i = 0; i < nx; ++i) {
        // Each call starts on a new record. With NY = 30 a row takes 6 records of five values, so
        // a 40 x 30 field takes 240.
        std::vector<float> row = reals(rows.read(src, ny));
        c.insert(c.end(), row.begin(), row.end());
    }
    return c;
}

Weights read_weights(pc::LineSource& src) {
    std::vector<rt::Item> head = rt::read_list(src, "iir");
    Weights w;
    w.nq = std::get<int32_t>(head[0]);
    // Tested before NQ is used as the number of values to read; Weights::scale later indexes w up
    // to NQ - 1.
    if (w.nq < 0 || w.nq > max_nq)
        rt::detail::stop_on_line(
            src, std::to_string(w.nq) + " weights, at most " + std::to_string(max_nq));
    w.cb = std::get<float>(head[2]);
    // One record is read even for an empty list.
    w.w = reals(rt::read_fixed(src, "(10E10.4)", w.nq));
    return w;
}

GridHead read_grid_head(pc::LineSource& src) {
    GridHead g;
    g.line1 = take_line(src);
    // The console programs take NX and NY and pass over the rest of the line.
    OneLine first(src, g.line1);
    auto dims = rt::try_read_list(first, "ii");
    if (!dims) rt::detail::stop_on_line(src, "not NX and NY");
    g.nx = std::get<int32_t>((*dims)[0]);
    g.ny = std::get<int32_t>((*dims)[1]);
    grid::check_limits(g.nx, g.ny, src.name().c_str());

    g.line2 = take_line(src);
    OneLine count(src, g.line2);
    auto ns = rt::try_read_list(count, "i");
    if (!ns) rt::detail::stop_on_line(src, "not a count");
    int32_t n = std::get<int32_t>((*ns)[0]);
    // The lower bound also protects the cast to size_t below.
    if (n < 0 || n > max_ns)
        rt::detail::stop_on_line(
            src, "count " + std::to_string(n) + " outside 0.." + std::to_string(max_ns));
    // A fresh OneLine is needed because the first one has already given up its line.
    OneLine all(src, g.line2);
    if (!rt::try_read_list(all, std::string(static_cast<size_t>(n) + 1, 'i')))
        rt::detail::stop_on_line(src, "not " + std::to_string(n) + " integers after the count");
    return g;
}

std::vector<int32_t> read_knot_codes(pc::LineSource& src, int32_t nx, int32_t ny) {
    grid::check_limits(nx, ny, src.name().c_str());
    std::vector<int32_t> codes;
    codes.reserve(static_cast<size_t>(nx) * static_cast<size_t>(ny));
    const rt::Format row("(80I1)");
    // NY is at most 80, so one record holds a whole row of one-digit codes.
    for (int32_t i = 0; i < nx; ++i)
        for (const rt::Item& it : row.read(src, ny)) codes.push_back(std::get<int32_t>(it));
    return codes;
}

std::vector<Point> read_excluded(pc::LineSource& src, int max, int32_t nx, int32_t ny) {
    std::vector<Point> pts;
    // k counts records, not kept points: with max = 3 and the second point off the grid, two
    // points come back and a fourth record stays unread.
    for (int k = 0; k < max; ++k) {
        auto ij = rt::try_read_list(src, "ii");
        if (!ij) break;
        Point p{std::get<int32_t>((*ij)[0]), std::get<int32_t>((*ij)[1])};
        if (p.i >= 1 && p.i <= nx && p.j >= 1 && p.j <= ny) pts.push_back(p);
    }
    return pts;
}

std::vector<std::string> read_legend(pc::LineSource& src, int n, int width) {
    std::vector<std::string> lines;
    // take_line stops on a missing line, so a returned legend has one entry for each of the n
    // lines.
    for (int k = 0; k < n; ++k) lines.push_back(rt::fmt_A(take_line(src), width));
    return lines;
}

Colours read_colours(pc::LineSource& src) {
    std::vector<rt::Item> it = rt::read_list(src, "ii");
    return {std::get<int32_t>(it[0]), std::get<int32_t>(it[1])};
}

void write_isovalues(pc::OutFile& out, const std::vector<float>& iso) {
    for (float v : iso) out.line(rt::fmt_E(v, 12, 4));
}

std::vector<float> read_isovalues(pc::LineSource& src, int n) {
    // Returns without touching the source, unlike read_weights, which takes a record even for an
    // empty list.
    if (n <= 0) return {};
    return reals(rt::read_fixed(src, "(E12.4)", n));
}

std::vector<float> read_isovalues_list(pc::LineSource& src, int max) {
    std::vector<float> v;
    for (int k = 0; k < max; ++k) {
        // Only the end of the file gives an empty result here; each value is read from a record of
        // its own.
        auto x = rt::read_list_or_end(src, "r");
        if (!x) break;
        v.push_back(std::get<float>((*x)[0]));
    }
    return v;
}

}  // namespace conc
