/*
 * Turns the lines of the viewers' exchange files into titles, extents, segments, positions and
 * labels. A reader given a LineSource takes its head lines whole first, then lays a Scan over the
 * same source and pulls numbers until one is lacking. That order matters, because both advance the
 * one source. Bad or short input shows as an empty optional or a shorter vector, not as an error.
 */
#include "common/viewfiles/viewfiles.h"

#include <cmath>

#include "common/viewfiles/scan.h"

namespace viewfiles {

// The differences are tested, and a NaN or infinite edge makes them non-finite too. Only the width
// must be positive; a zero or negative height passes.
bool haswidth(const Extent& e) {
    return std::isfinite(e.right - e.left) && std::isfinite(e.top - e.bottom) && e.right > e.left;
}

namespace {

constexpr size_t title_width = 81;
constexpr size_t label_width = 80;

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\f\v");
    if (first == std::string::npos) return {};
    const size_t last = s.find_last_not_of(" \t\f\v");
    return s.substr(first, last - first + 1);
}

std::optional<Segment> segment(Scan& s) {
    Segment g;
    // A record that breaks off part way is dropped whole, and the numbers already taken from the
    // scan are not put back.
    for (double* v : {&g.x1, &g.y1, &g.x2, &g.y2}) {
        const auto r = s.real();
        if (!r) return std::nullopt;
        *v = *r;
    }
    const auto k = s.integer();
    if (!k) return std::nullopt;
    g.code = *k;
    return g;
}

std::vector<Segment> segments(Scan& s) {
    std::vector<Segment> out;
    while (auto g = segment(s)) out.push_back(*g);
    return out;
}

// The title from line 1 and the extent from what follows, into `h`; the scan of the lines
// after line 1, or nothing when the file holds no line.
std::optional<Scan> head(pc::LineSource& src, DrawingHead& h) {
    const auto first = src.next();
    if (!first) return std::nullopt;
    h.title = trimmed(first->substr(0, title_width));
    Scan s(src);
    Extent e;
    // The edges reach `h` only when all four numbers scan: a file with three keeps its title but
    // has no extent.
    for (double* v : {&e.left, &e.bottom, &e.right, &e.top}) {
        const auto r = s.real();
        if (!r) return s;
        *v = *r;
    }
    h.extent = e;
    return s;
}

}  // namespace

DrawingHead read_head(pc::LineSource& src) {
    DrawingHead h;
    head(src, h);
    return h;
}

VelocityHead read_velocity_head(pc::LineSource& src) {
    VelocityHead h;
    // The same scan goes on behind the extent, so V and L may stand on the extent's own line.
    auto s = head(src, h);
    if (!s || !h.extent) return h;
    h.v = s->real();
    if (h.v) h.l = s->real();
    return h;
}

std::optional<GridSize> gridsize(long nx, long ny, double a, double b) {
    constexpr long max_ny = 80, max_knots = 5000;
    // Requiring nx of 2 or more also keeps the divisor nx - 1 from being 0. With ny 50, nx 100
    // gives exactly 5000 knots and passes, while 101 gives 5050 and does not.
    if (nx < 2 || ny < 1 || ny > max_ny || nx * ny > max_knots) return std::nullopt;
    GridSize g{static_cast<int>(nx), static_cast<int>(ny), (b - a) / (nx - 1)};
    if (!std::isfinite(g.step)) return std::nullopt;
    return g;
}

std::vector<uint8_t> read_codes(Scan& s, int nx, int ny) {
    std::vector<uint8_t> codes(static_cast<size_t>(nx) * ny, 0);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const auto c = s.character();
            if (!c) return codes;
            // With ny 4, the character '2' at knot (2, 1) stores 2 at index 9.
            codes[static_cast<size_t>(i) * ny + j] = static_cast<uint8_t>(*c - '0');
        }
        s.skip_white();
    }
    return codes;
}

std::vector<Segment> read_segments(pc::LineSource& src) {
    src.next();
    src.next();
    Scan s(src);
    return segments(s);
}

std::vector<Segment> read_border(pc::LineSource& src) {
    Scan s(src);
    return segments(s);
}

std::vector<Position> read_positions(pc::LineSource& src) {
    src.next();
    Scan s(src);
    std::vector<Position> out;
    for (;;) {
        const auto x = s.real();
        // y is asked for only after an x, so a last x without its partner is dropped.
        const auto y = x ? s.real() : std::nullopt;
        if (!y) return out;
        out.push_back({*x, *y});
    }
}

std::vector<TextLabel> read_text_labels(pc::LineSource& src) {
    Scan s(src);
    std::vector<TextLabel> out;
    for (;;) {
        const auto x = s.real();
        const auto y = x ? s.real() : std::nullopt;
        if (!y) return out;
        s.skip_blanks();
        std::string text = s.line();
        if (text.empty()) continue;
        out.push_back({*x, *y, text.substr(0, label_width)});
    }
}

}  // namespace viewfiles
