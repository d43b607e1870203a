#include "common/grid/trace.h"

#include <algorithm>
#include <cmath>

#include "common/grid/grid.h"

namespace grid {
namespace {

// What sets a triangle apart: its knots' offsets from the origin, the start value of every
// candidate coordinate (outside its own window, so an unset candidate is never accepted),
// the acceptance window, and where offset (0,0) lies in grid units.
struct Shape {
    TracePoint q1, q2;
    float start;
    float lo, hi;
    int32_t di, dj;  // origin in grid units: (I - 1 + di, J - 1 + dj)
    float sign;      // r = d / (sign * (b - a))
};
// Triangle 2 has its origin at the far corner, so its offsets run from -1 to 0. The start values
// -1 and 2 each lie outside their own window.
constexpr Shape shapes[2] = {
    {{0.0f, 1.0f}, {1.0f, 0.0f}, -1.0f, -0.01f, 1.01f, 0, 0, 1.0f},
    {{-1.0f, 0.0f}, {0.0f, -1.0f}, 2.0f, -1.01f, 0.01f, 1, 1, -1.0f},
};

enum class Edge { none, value, flat };

// The candidate on the edge from the origin (value a) to a knot of value b at d = v - a: no
// value, the share r of the way to the knot, or a flat edge.
Edge edge_candidate(float a, float b, float d, const Shape& s, float& r) {
    // A value more than twice the edge's difference away is dropped here. With b equal to a, the
    // result is none or flat, so the divisions below never see a zero denominator. A share such as
    // r = 2 (a = 1, b = 2, v = 3) still passes and is left to the acceptance window.
    const float g = 2.0f * std::fabs(b - a);
    if (std::fabs(d) > 0.0f && g < std::fabs(d)) return Edge::none;
    if (std::fabs(d) == 0.0f && g == 0.0f) return Edge::flat;
    r = s.sign > 0 ? d / (b - a) : d / (a - b);
    return Edge::value;
}

// Whether v lies in the range of a triangle's values under the rules.
bool in_range(float lo, float hi, float v, const TraceRules& rules) {
    return lo <= v && (rules.max_included ? v <= hi : v < hi);
}

// The segments of a triangle whose range holds v; the triangle is known where it is called,
// so its shape is folded in.
template <int triangle>
TriangleSegments segments_in_range(int32_t i, int32_t j, float a, float b1, float b2, float v,
                                   const TraceRules& rules) {
    TriangleSegments out;
    constexpr const Shape& s = shapes[triangle - 1];
    const TracePoint origin{0.0f, 0.0f};
    TracePoint p[3] = {{s.start, s.start}, {s.start, s.start}, {s.start, s.start}};
    const float d = v - a;

    float r = 0;
    const Edge e1 = edge_candidate(a, b1, d, s, r);
    if (e1 == Edge::value) p[0] = triangle == 1 ? TracePoint{0.0f, r} : TracePoint{r, 0.0f};
    if (e1 == Edge::flat) {
        if (triangle == 1)
            p[0] = origin, p[1] = s.q1;
        else
            p[0] = s.q1, p[1] = origin;
    } else {
        const Edge e2 = edge_candidate(a, b2, d, s, r);
        if (e2 == Edge::value) p[1] = triangle == 1 ? TracePoint{r, 0.0f} : TracePoint{0.0f, r};
        if (e2 == Edge::flat) {
            if (triangle == 1)
                p[1] = origin, p[2] = s.q2;
            else
                p[1] = s.q2, p[2] = origin;
        } else {
            // The diagonal from Q1 to Q2.
            const float e = b2 - b1;
            if (e == 0.0f) {
                if (rules.flat_diagonal && v == b1) {
                    if (triangle == 1)
                        p[1] = s.q1, p[2] = s.q2;
                    else
                        p[1] = s.q2, p[2] = s.q1;
                }
            } else if (!(std::fabs(e) < 0.5f * std::fabs(v - b1) ||
                         std::fabs(e) < 0.5f * std::fabs(v - b2))) {
                if (triangle == 1)
                    p[2] = {(v - b1) / e, (b2 - v) / e};
                else
                    p[2] = {(v - b2) / e, (b1 - v) / e};
            }
        }
    }

    TracePoint acc[3];
    int n = 0;
    for (const TracePoint& c : p)
        if (c.x >= s.lo && c.x <= s.hi && c.y >= s.lo && c.y <= s.hi) acc[n++] = c;
    if (n < 2) return out;

    const float x0 = static_cast<float>(i - 1 + s.di);
    const float y0 = static_cast<float>(j - 1 + s.dj);
    auto units = [&](const TracePoint& c) { return TracePoint{x0 + c.x, y0 + c.y}; };
    out.s[out.n++] = {units(acc[0]), units(acc[1])};
    if (n == 3) {
        out.s[out.n++] = {units(acc[1]), units(acc[2])};
        out.s[out.n++] = {units(acc[2]), units(acc[0])};
    }
    return out;
}

}  // namespace

TriangleSegments trace_triangle(int triangle, int32_t i, int32_t j, float a, float b1, float b2,
                                float v, const TraceRules& rules) {
    if (!in_range(std::min({a, b1, b2}), std::max({a, b1, b2}), v, rules)) return {};
    return triangle == 1 ? segments_in_range<1>(i, j, a, b1, b2, v, rules)
                         : segments_in_range<2>(i, j, a, b1, b2, v, rules);
}

bool substitute_excluded(std::array<float, 4>& c, const std::array<int32_t, 4>& plane2) {
    const int32_t sum = plane2[0] + plane2[1] + plane2[2] + plane2[3];
    if (sum == -4) return false;
    auto excluded = [&](int k) { return plane2[static_cast<size_t>(k & 3)] < 0; };
    auto at = [&](int k) -> float& { return c[static_cast<size_t>(k & 3)]; };
    if (sum == -2) {
        int normal = 0;
        while (excluded(normal)) ++normal;
        for (int k = 0; k < 4; ++k)
            if (excluded(k)) at(k) = at(normal);
    } else if (sum == 0) {
        // Sides 1-2, 2-3, 3-4, 4-1 in turn; a later side overwrites an earlier one.
        for (int k = 0; k < 4; ++k) {
            // Values flow only from normal to excluded corners. With 1, 2, 3, 4 and corners 1 and
            // 3 excluded, corner 1 becomes 2, corner 3 becomes 2 and then 4, and the last side
            // sets corner 1 to 4.
            if (excluded(k) && !excluded(k + 1)) at(k) = at(k + 1);
            if (!excluded(k) && excluded(k + 1)) at(k + 1) = at(k);
        }
    } else if (sum == 2) {
        int m = 0;
        while (!excluded(m)) ++m;
        // The mean of both neighbours round the cell; m + 3 wraps to the previous corner.
        at(m) = 0.5f * (at(m + 1) + at(m + 3));
    }
    return true;
}

TraceField::TraceField(std::span<float> field, std::span<const int32_t> work)
    : rows_(std::max(NX - 1, 0)), cols_(std::max(NY - 1, 0)) {
    const size_t rows = static_cast<size_t>(rows_), cols = static_cast<size_t>(cols_);
    const size_t ny = static_cast<size_t>(NY), nxy = static_cast<size_t>(NXY);
    const size_t n = rows * cols;
    for (std::vector<float>* a : {&c1_, &c2_, &c3_, &c4_, &lo_, &hi_}) a->resize(n);
    row_lo_.resize(rows);
    row_hi_.resize(rows);
    // Knots that are land or excluded: their cells take the slow road.
    std::vector<uint8_t> odd(nxy);
    for (size_t k = 0; k < nxy; ++k) odd[k] = work[k] == 0 || work[nxy + k] != 1;

    for (size_t r = 0; r < rows; ++r) {
        // Knot (I,J) of cell (I,J) = (r+1, q+1) lies at r * NY + q, counted from 0.
        const float* f = field.data() + r * ny;
        const size_t first = r * cols;  // no cell at all on a grid one knot wide
        float *c1 = c1_.data() + first, *c2 = c2_.data() + first, *c3 = c3_.data() + first,
              *c4 = c4_.data() + first, *lo = lo_.data() + first, *hi = hi_.data() + first;
        // Every cell as if its corners were normal water: a cell with a NaN is always looked
        // at, and its triangles decide.
        for (size_t q = 0; q < cols; ++q) {
            const float a = f[q], b = f[q + ny], c = f[q + ny + 1], d = f[q + 1];
            c1[q] = a, c2[q] = b, c3[q] = c, c4[q] = d;
            const bool nan = a != a || b != b || c != c || d != d;
            const float l = std::min(std::min(a, b), std::min(c, d));
            const float h = std::max(std::max(a, b), std::max(c, d));
            lo[q] = nan ? -INFINITY : l;
            hi[q] = nan ? INFINITY : h;
        }
        // Then the cells with land or excluded corners in the tracing order, as the
        // substitutes written by one cell are read by later ones.
        const uint8_t* o = odd.data() + r * ny;
        for (size_t q = 0; q < cols; ++q) {
            if (!(o[q] | o[q + ny] | o[q + ny + 1] | o[q + 1])) continue;
            lo[q] = INFINITY, hi[q] = -INFINITY;
            const size_t idx[4] = {r * ny + q, r * ny + q + ny, r * ny + q + ny + 1,
                                   r * ny + q + 1};
            if (work[idx[0]] == 0 || work[idx[1]] == 0 || work[idx[2]] == 0 || work[idx[3]] == 0)
                continue;
            std::array<float, 4> v;
            std::array<int32_t, 4> p2;
            for (size_t k = 0; k < 4; ++k) v[k] = field[idx[k]], p2[k] = work[idx[k] + nxy];
            if (!substitute_excluded(v, p2)) continue;
            for (size_t k = 0; k < 4; ++k) field[idx[k]] = v[k];
            c1[q] = v[0], c2[q] = v[1], c3[q] = v[2], c4[q] = v[3];
            if (v[0] == v[0] && v[1] == v[1] && v[2] == v[2] && v[3] == v[3]) {
                lo[q] = std::min(std::min(v[0], v[1]), std::min(v[2], v[3]));
                hi[q] = std::max(std::max(v[0], v[1]), std::max(v[2], v[3]));
            } else {
                lo[q] = -INFINITY, hi[q] = INFINITY;
            }
        }
        float rl = INFINITY, rh = -INFINITY;
        for (size_t q = 0; q < cols; ++q) rl = std::min(rl, lo[q]), rh = std::max(rh, hi[q]);
        row_lo_[r] = rl;
        row_hi_[r] = rh;
    }
}

void TraceField::trace(float v, const TraceRules& rules, TraceSink& sink) const {
    for (int32_t i = 1; i <= rows_; ++i) {
        sink.row(i);
        const size_t r = static_cast<size_t>(i - 1);
        if (!(row_lo_[r] <= v && v <= row_hi_[r])) continue;
        const size_t first = r * static_cast<size_t>(cols_);
        for (int32_t j = 1; j <= cols_; ++j) {
            const size_t at = first + static_cast<size_t>(j - 1);
            if (!(lo_[at] <= v && v <= hi_[at])) continue;
            const float c1 = c1_[at], c2 = c2_[at], c3 = c3_[at], c4 = c4_[at];
            if (in_range(std::min({c1, c4, c2}), std::max({c1, c4, c2}), v, rules)) {
                const TriangleSegments t1 = segments_in_range<1>(i, j, c1, c4, c2, v, rules);
                if (t1.n > 0) sink.triangle(i, j, t1);
            }
            if (in_range(std::min({c3, c4, c2}), std::max({c3, c4, c2}), v, rules)) {
                const TriangleSegments t2 = segments_in_range<2>(i, j, c3, c4, c2, v, rules);
                if (t2.n > 0) sink.triangle(i, j, t2);
            }
        }
    }
}

}  // namespace grid
