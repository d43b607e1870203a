/*
 * Traces one isoline over the grid, cell by cell, and hands its segments to a sink. For each cell
 * without a land corner, the walk first replaces values at excluded corners, then cuts the cell
 * along one diagonal and solves both halves by linear interpolation along their edges. Substitutes
 * are written back into the caller's field, so the field is changed after a run. Grid size comes
 * from the shared NX, NY and NXY, which must be set beforehand.
 */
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

}  // namespace

TriangleSegments trace_triangle(int triangle, int32_t i, int32_t j, float a, float b1, float b2,
                                float v, const TraceRules& rules) {
    TriangleSegments out;
    const float lo = std::min({a, b1, b2});
    const float hi = std::max({a, b1, b2});
    if (!(lo <= v && (rules.max_included ? v <= hi : v < hi))) return out;

    const Shape& s = shapes[triangle - 1];
    const TracePoint origin{0.0f, 0.0f};
    TracePoint p[3] = {{s.start, s.start}, {s.start, s.start}, {s.start, s.start}};
    const float d = v - a;

    float r = 0;
    const Edge e1 = edge_candidate(a, b1, d, s, r);
    if (e1 == Edge::value) p[0] = triangle == 1 ? TracePoint{0.0f, r} : TracePoint{r, 0.0f};
    if (e1 == Edge::flat) {
        // Both ends of the flat edge fill the first two slots and the third stays unset, giving
        // one segment.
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
                // With t = (v - b1) / e as the share of the way from Q1 to Q2, this is (t, 1 - t).
                // For b1 = 0, b2 = 4, v = 1 it gives (0.25, 0.75), and triangle 2 gives (-0.75,
                // -0.25), the same grid point seen from the opposite corner.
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

void trace_isoline(std::span<float> field, std::span<const int32_t> work, float v,
                   const TraceRules& rules, TraceSink& sink) {
    for (int32_t i = 1; i <= NX - 1; ++i) {
        sink.row(i);
        for (int32_t j = 1; j <= NY - 1; ++j) {
            // Corners 1..4 round the cell.
            const size_t idx[4] = {static_cast<size_t>(GRIDINDEX(i, j) - 1),
                                   static_cast<size_t>(GRIDINDEX(i + 1, j) - 1),
                                   static_cast<size_t>(GRIDINDEX(i + 1, j + 1) - 1),
                                   static_cast<size_t>(GRIDINDEX(i, j + 1) - 1)};
            bool land = false;
            for (size_t k : idx) land = land || work[k] == 0;
            if (land) continue;
            std::array<int32_t, 4> p2;
            for (size_t k = 0; k < 4; ++k) p2[k] = work[idx[k] + static_cast<size_t>(NXY)];
            if (p2[0] + p2[1] + p2[2] + p2[3] != 4) {
                std::array<float, 4> c;
                for (size_t k = 0; k < 4; ++k) c[k] = field[idx[k]];
                if (!substitute_excluded(c, p2)) continue;
                // Plane 2 still marks the knot as excluded, so a neighbouring cell works out its
                // own substitute and overwrites this one.
                for (size_t k = 0; k < 4; ++k) field[idx[k]] = c[k];
            }
            const float c1 = field[idx[0]], c2 = field[idx[1]], c3 = field[idx[2]],
                        c4 = field[idx[3]];
            const TriangleSegments t1 = trace_triangle(1, i, j, c1, c4, c2, v, rules);
            if (t1.n > 0) sink.triangle(i, j, t1);
            const TriangleSegments t2 = trace_triangle(2, i, j, c3, c4, c2, v, rules);
            if (t2.n > 0) sink.triangle(i, j, t2);
        }
    }
}

}  // namespace grid
