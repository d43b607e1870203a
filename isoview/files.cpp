/*
 * Reads the viewer's number files through one forward scan each. Every read in a chain is tried
 * only if the one before succeeded, so testing the last result covers the whole chain.
 */
#include "isoview/files.h"

#include "common/viewfiles/scan.h"
#include "common/viewfiles/viewfiles.h"

namespace isoview {

std::vector<Label> read_labels(pc::LineSource& src) {
    viewfiles::Scan s(src);
    std::vector<Label> out;
    for (;;) {
        const auto k = s.integer();
        const auto x = k ? s.real() : std::nullopt;
        const auto y = x ? s.real() : std::nullopt;
        // An incomplete record ends the list and is dropped: "1 2.5 3.0 2 4.0" yields one label.
        if (!y) return out;
        out.push_back({*k, *x, *y});
    }
}

std::optional<Grid> read_grid(pc::LineSource& src) {
    viewfiles::Scan s(src);
    const auto nx = s.integer();
    const auto ny = nx ? s.integer() : std::nullopt;
    const auto unused = ny ? s.integer() : std::nullopt;
    const auto a = unused ? s.real() : std::nullopt;
    const auto b = a ? s.real() : std::nullopt;
    const auto last = b ? s.real() : std::nullopt;
    if (!last) return std::nullopt;
    const auto size = viewfiles::gridsize(*nx, *ny, *a, *b);
    if (!size) return std::nullopt;
    Grid g{*size, {}};
    s.skip_white();
    s.line();
    g.codes = viewfiles::read_codes(s, g.nx, g.ny);
    return g;
}

Field read_field(pc::LineSource& src, int nx, int ny) {
    viewfiles::Scan s(src);
    Field f;
    // Sized before anything is scanned, so every return hands back nx * ny values, which
    // paneltexts relies on when it indexes them.
    f.values.assign(static_cast<size_t>(nx) * ny, 0.0);
    const auto c1 = s.real();
    const auto c2 = c1 ? s.real() : std::nullopt;
    const auto c3 = c2 ? s.real() : std::nullopt;
    const auto k = c3 ? s.integer() : std::nullopt;
    // k is still 0 here, which readvalues takes as no scaling.
    if (!k) return f;
    f.k = *k;
    for (double& v : f.values) {
        const auto r = s.real();
        if (!r) break;
        v = *r;
    }
    return f;
}

Scaling read_scaling(pc::LineSource& src, long k) {
    viewfiles::Scan s(src);
    const auto nq = s.integer();
    const auto unused = nq ? s.integer() : std::nullopt;
    const auto cb = unused ? s.real() : std::nullopt;
    if (!cb || k < 1 || k > *nq) return {};
    // Weights are stored in component order, so k = 3 reads three and keeps the third.
    std::optional<double> w;
    for (long n = 0; n < k; ++n)
        if (!(w = s.real())) return {};
    return {*cb, *w};
}

}  // namespace isoview
