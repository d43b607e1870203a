#include "common/viewfiles/viewfiles.h"

#include "common/viewfiles/scan.h"

namespace viewfiles {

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

}  // namespace

DrawingHead read_head(pc::LineSource& src) {
    DrawingHead h;
    const auto first = src.next();
    if (!first) return h;
    h.title = trimmed(first->substr(0, title_width));
    Scan s(src);
    Extent e;
    for (double* v : {&e.left, &e.bottom, &e.right, &e.top}) {
        const auto r = s.real();
        if (!r) return h;
        *v = *r;
    }
    h.extent = e;
    return h;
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
