/*
 * Turns the drawing's text into a Drawing in two passes over the same input: title and extent
 * first, then, after a rewind, the records. Both passes take numbers through a Scan that runs on
 * over line ends, so a record may span lines. A short record just ends the list; a vertex count
 * out of range also sets damaged, which the caller has to check.
 */
#include "classview/files.h"

#include "common/viewfiles/scan.h"

namespace classview {

namespace {

constexpr size_t title_width = 80;

std::string trimmed(const std::string& s) {
    const char* const white = " \t\n\v\f\r";
    const size_t first = s.find_first_not_of(white);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(white) - first + 1);
}

// One record after its class: the vertex count and the vertices; false when it does not
// scan in full.
bool vertices(viewfiles::Scan& s, Drawing& d, Polygon& p) {
    const auto n = s.integer();
    if (!n) return false;
    if (*n < 0 || *n > max_vertices) {
        d.damaged = true;
        return false;
    }
    for (long v = 0; v < *n; ++v) {
        const auto x = s.real();
        const auto y = x ? s.real() : std::nullopt;
        if (!y) return false;
        p.vertices.push_back({*x, *y});
    }
    return true;
}

}  // namespace

Drawing read_drawing(pc::InFile& f) {
    Drawing d;
    const auto first = f.next();
    if (!first) return d;
    d.title = trimmed(first->substr(0, title_width));
    {
        viewfiles::Scan s(f);
        double unused;
        for (double* v : {&unused, &unused, &d.maxx, &d.maxy}) {
            const auto r = s.real();
            if (!r) break;
            *v = *r;
        }
    }
    f.rewind();
    f.next();
    f.next();
    viewfiles::Scan s(f);
    for (;;) {
        s.skip_white();
        if (s.at_end()) break;
        const auto c = s.integer();
        if (!c) break;
        Polygon p{*c, {}};
        if (!vertices(s, d, p)) break;
        if (p.vertices.size() >= 2) d.polygons.push_back(std::move(p));
    }
    return d;
}

}  // namespace classview
