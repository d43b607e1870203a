#include "classpoly/cells.h"

#include <algorithm>
#include <cmath>

#include "classpoly/drawing.h"

namespace melvok {
namespace {

constexpr int32_t excluded = -1;

// The values of the excluded corners replaced from the others, by the number S of normal
// corners minus excluded ones (-2, 0 or 2).
void replace_excluded(Corners& cr) {
    auto ex = [&](int n) { return cr.k[static_cast<size_t>(n % 4)] == excluded; };
    auto c = [&](int n) -> float& { return cr.c[static_cast<size_t>(n % 4)]; };
    int normal = 0;
    for (int n = 0; n < 4; ++n) normal += ex(n) ? 0 : 1;
    switch (normal) {
        case 1:  // S = -2: the three excluded corners take the one normal value
            for (int n = 0; n < 4; ++n)
                if (!ex(n))
                    for (int m = 0; m < 4; ++m)
                        if (ex(m)) c(m) = c(n);
            break;
        case 2:  // S = 0: side by side, a later side overwriting an earlier one
            for (int n = 0; n < 4; ++n) {
                if (ex(n) && !ex(n + 1)) c(n) = c(n + 1);
                if (!ex(n) && ex(n + 1)) c(n + 1) = c(n);
            }
            break;
        case 3:  // S = 2: the mean of the two neighbours round the cell
            for (int n = 0; n < 4; ++n)
                if (ex(n)) c(n) = (c(n + 1) + c(n + 3)) * 0.5f;
            break;
        default:
            break;
    }
}

}  // namespace

CellSquares cell_squares(int32_t i, int32_t j, Corners cr, std::span<const float> limits) {
    CellSquares out;
    int32_t kmax = *std::max_element(cr.k.begin(), cr.k.end());
    int32_t kmin = *std::min_element(cr.k.begin(), cr.k.end());
    if (kmin <= 0) {
        if (kmax == excluded) return out;
        kmin = kmax;
        for (int32_t k : cr.k)
            if (k > 0) kmin = std::min(kmin, k);
        replace_excluded(cr);
    }
    const float x = static_cast<float>(i - 1), y = static_cast<float>(j - 1);
    if (kmin == kmax) {
        out.p[0] = {kmin, {{{x, y}, {x, y + 1}, {x + 1, y + 1}, {x + 1, y}}}};
        out.n = 1;
        return out;
    }

    // Sub-point classes on an M x M table over the cell, KV(L,N) at kv[L-1][N-1].
    const int m = kmax - kmin == 1 ? 5 : 4;
    const float h = m == 5 ? 0.25f : 1.0f / 3.0f;
    const float c00 = cr.c[0];
    const float dcx = cr.c[1] - cr.c[0];
    const float dcy = cr.c[3] - cr.c[0];
    const float dcxy = cr.c[2] + cr.c[0] - cr.c[3] - cr.c[1];
    int32_t kv[5][5];
    for (int l = 0; l < m; ++l)
        for (int n = 0; n < m; ++n) {
            const float fl = static_cast<float>(l), fn = static_cast<float>(n);
            const float cs = (fl * dcx + fn * dcy) * h + c00 + h * h * fl * fn * dcxy;
            kv[l][n] = value_class(cs, limits, kmax);
        }
    kv[0][0] = cr.k[0];
    kv[m - 1][0] = cr.k[1];
    kv[m - 1][m - 1] = cr.k[2];
    kv[0][m - 1] = cr.k[3];

    for (int a = 0; a < m - 1; ++a)
        for (int b = 0; b < m - 1; ++b) {
            const int32_t sum = kv[a][b] + kv[a][b + 1] + kv[a + 1][b] + kv[a + 1][b + 1];
            const int32_t cls = static_cast<int32_t>(std::lround(static_cast<float>(sum) / 4.0f));
            const float x0 = static_cast<float>(a) * h, y0 = static_cast<float>(b) * h;
            // Each vertex is (P*H + (I-1)) + x0, the sums in this order.
            out.p[static_cast<size_t>(out.n++)] = {cls,
                                                   {{{x + x0, y + y0},
                                                     {x + x0, (h + y) + y0},
                                                     {(h + x) + x0, (h + y) + y0},
                                                     {(h + x) + x0, y + y0}}}};
        }
    return out;
}

void cell_polygons(const Knots& k, std::span<const float> field, std::span<const float> limits,
                   Drawing& out, rt::ProgressLine& progress) {
    auto value = [&](int32_t i, int32_t j) { return field[grid::GRIDINDEX(i, j) - 1]; };
    for (int32_t i = 1; i <= grid::NX - 1; ++i) {
        progress.show(i);
        for (int32_t j = 1; j <= grid::NY - 1; ++j) {
            if (k.code(i, j) == 0 || k.code(i + 1, j) == 0 || k.code(i + 1, j + 1) == 0 ||
                k.code(i, j + 1) == 0)
                continue;
            const Corners cr{{value(i, j), value(i + 1, j), value(i + 1, j + 1), value(i, j + 1)},
                             {k.cls(i, j), k.cls(i + 1, j), k.cls(i + 1, j + 1), k.cls(i, j + 1)}};
            for (const Polygon& p : cell_squares(i, j, cr, limits)) out.polygon(p.cls, p.v);
        }
    }
}

}  // namespace melvok
