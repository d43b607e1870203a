/*
 * Scans the grid's placement from its file and turns knot numbers into user coordinates with it; a
 * placement comes back only when every number was scanned.
 */
#include "common/domain/domain.h"

#include "common/viewfiles/scan.h"

namespace domain {

std::optional<Placement> read_placement(pc::LineSource& src) {
    if (!src.next()) return std::nullopt;
    viewfiles::Scan s(src);
    Placement p;
    if (!s.integer() || !s.integer()) return std::nullopt;
    const auto c = s.real();
    const auto sn = c ? s.real() : std::nullopt;
    if (!sn || !s.real()) return std::nullopt;
    s.skip_white();
    s.line();
    const auto x0 = s.real();
    const auto y0 = x0 ? s.real() : std::nullopt;
    if (!y0) return std::nullopt;
    p.cosrot = *c;
    p.sinrot = *sn;
    p.x0 = *x0;
    p.y0 = *y0;
    return p;
}

UserXY user_coords(const Placement& p, double h, int32_t i, int32_t j) {
    // Knots count from 1: unrotated with h = 2, knot (3, 1) lies at x0 + 4.
    const double di = i - 1, dj = j - 1;
    return {p.x0 + di * h * p.cosrot - dj * h * p.sinrot,
            p.y0 + di * h * p.sinrot + dj * h * p.cosrot};
}

}  // namespace domain
