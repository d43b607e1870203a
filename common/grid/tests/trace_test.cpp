// The tracer: single triangles under both rule sets, the substitutes at excluded corners, and
// the walk over the cells.
#include "common/grid/trace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/grid/grid.h"

namespace {

using Segs = std::vector<grid::TraceSegment>;

grid::TraceSegment seg(float x1, float y1, float x2, float y2) {
    return {{x1, y1}, {x2, y2}};
}

std::string show(const Segs& s) {
    std::string t;
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal + std::string.
    for (const auto& g : s) {
        t += "(";
        t += std::to_string(g.a.x);
        t += ",";
        t += std::to_string(g.a.y);
        t += ")->(";
        t += std::to_string(g.b.x);
        t += ",";
        t += std::to_string(g.b.y);
        t += ") ";
    }
    return t.empty() ? "nothing" : t;
}

bool near(const Segs& got, const Segs& want) {
    if (got.size() != want.size()) return false;
    auto close = [](float p, float q) { return std::abs(p - q) < 1e-6f; };
    for (size_t k = 0; k < got.size(); ++k)
        if (!close(got[k].a.x, want[k].a.x) || !close(got[k].a.y, want[k].a.y) ||
            !close(got[k].b.x, want[k].b.x) || !close(got[k].b.y, want[k].b.y))
            return false;
    return true;
}

// One triangle of cell (1,1), so grid units are offsets from knot (1,1): triangle 1 has its
// origin at (0,0), Q1 at (0,1), Q2 at (1,0); triangle 2 its origin at (1,1). One expected
// column per rule set; a new rule set adds a column.
struct TriangleCase {
    const char* what;
    int tri;
    float a, b1, b2, v;
    Segs isoline;  // isoline_rules
    Segs plot;     // plot_rules
};

const TriangleCase triangle_cases[] = {
    {"three equal values below v", 1, 1, 1, 1, 2, {}, {}},
    {"three equal values at v: plot takes flat O-Q1", 1, 1, 1, 1, 1, {}, {seg(0, 0, 0, 1)}},
    {"plain crossing", 1, 0, 2, 2, 1, {seg(0, 0.5f, 0.5f, 0)}, {seg(0, 0.5f, 0.5f, 0)}},
    {"plain crossing", 2, 0, 2, 2, 1, {seg(0.5f, 1, 1, 0.5f)}, {seg(0.5f, 1, 1, 0.5f)}},
    {"v at the minimum in the origin: zero length, P3 (-1,2) rejected",
     1,
     1,
     2,
     3,
     1,
     {seg(0, 0, 0, 0)},
     {seg(0, 0, 0, 0)}},
    {"v at the minimum in Q1", 1, 2, 0, 4, 0, {seg(0, 1, 0, 1)}, {seg(0, 1, 0, 1)}},
    {"v at the maximum: P1 (0,2) rejected, P2 = P3 = Q2", 1, 1, 2, 3, 3, {}, {seg(1, 0, 1, 0)}},
    {"flat O-Q1", 1, 1, 1, 3, 1, {seg(0, 0, 0, 1)}, {seg(0, 0, 0, 1)}},
    {"flat O-Q2",
     1,
     1,
     3,
     1,
     1,
     {seg(0, 0, 0, 0), seg(0, 0, 1, 0), seg(1, 0, 0, 0)},
     {seg(0, 0, 0, 0), seg(0, 0, 1, 0), seg(1, 0, 0, 0)}},
    {"flat diagonal, origin larger",
     1,
     3,
     1,
     1,
     1,
     {seg(0, 1, 0, 1), seg(0, 1, 1, 0), seg(1, 0, 0, 1)},
     {seg(0, 1, 1, 0)}},
    {"flat diagonal, origin smaller", 1, 0, 1, 1, 1, {}, {seg(0, 1, 1, 0)}},
    {"flat O-Q1", 2, 1, 1, 3, 1, {seg(0, 1, 1, 1)}, {seg(0, 1, 1, 1)}},
    {"flat O-Q2",
     2,
     1,
     3,
     1,
     1,
     {seg(1, 1, 1, 0), seg(1, 0, 1, 1), seg(1, 1, 1, 1)},
     {seg(1, 1, 1, 0), seg(1, 0, 1, 1), seg(1, 1, 1, 1)}},
    {"flat diagonal, origin larger",
     2,
     3,
     1,
     1,
     1,
     {seg(0, 1, 1, 0), seg(1, 0, 0, 1), seg(0, 1, 0, 1)},
     {seg(0, 1, 1, 0)}},
    {"flat diagonal, origin smaller", 2, 0, 1, 1, 1, {}, {seg(0, 1, 1, 0)}},
    // Candidates just outside the triangle: P1 at 1.005 and -0.008 is accepted, 1.02 and
    // -0.02 are not.
    {"P1 at 1.005",
     1,
     2,
     1,
     0,
     0.995f,
     {seg(0, 1.005f, 0.5025f, 0), seg(0.5025f, 0, 0.005f, 0.995f), seg(0.005f, 0.995f, 0, 1.005f)},
     {seg(0, 1.005f, 0.5025f, 0), seg(0.5025f, 0, 0.005f, 0.995f), seg(0.005f, 0.995f, 0, 1.005f)}},
    {"P1 at 1.02", 1, 2, 1, 0, 0.98f, {seg(0.51f, 0, 0.02f, 0.98f)}, {seg(0.51f, 0, 0.02f, 0.98f)}},
    {"P1 at -0.008",
     1,
     0,
     -1,
     1,
     0.008f,
     {seg(0, -0.008f, 0.008f, 0), seg(0.008f, 0, 0.504f, 0.496f), seg(0.504f, 0.496f, 0, -0.008f)},
     {seg(0, -0.008f, 0.008f, 0), seg(0.008f, 0, 0.504f, 0.496f), seg(0.504f, 0.496f, 0, -0.008f)}},
    {"P1 at -0.02",
     1,
     0,
     -1,
     1,
     0.02f,
     {seg(0.02f, 0, 0.51f, 0.49f)},
     {seg(0.02f, 0, 0.51f, 0.49f)}},
    {"P2 at 1.005 in triangle 2 (offset -1.005)",
     2,
     2,
     0,
     1,
     0.995f,
     {seg(0.4975f, 1, 1, -0.005f), seg(1, -0.005f, 0.995f, 0.005f),
      seg(0.995f, 0.005f, 0.4975f, 1)},
     {seg(0.4975f, 1, 1, -0.005f), seg(1, -0.005f, 0.995f, 0.005f),
      seg(0.995f, 0.005f, 0.4975f, 1)}},
};

Segs traced(const TriangleCase& c, const grid::TraceRules& rules) {
    const auto t = grid::trace_triangle(c.tri, 1, 1, c.a, c.b1, c.b2, c.v, rules);
    return {t.segments().begin(), t.segments().end()};
}

TEST(Trace, SingleTriangles) {
    for (const TriangleCase& c : triangle_cases) {
        const Segs iso = traced(c, grid::isoline_rules);
        const Segs plot = traced(c, grid::plot_rules);
        EXPECT_TRUE(near(iso, c.isoline))
            << "isoline, triangle " << c.tri << ", " << c.what << ": " << show(iso);
        EXPECT_TRUE(near(plot, c.plot))
            << "plot, triangle " << c.tri << ", " << c.what << ": " << show(plot);
    }
}

// Grid units of a cell away from (1,1): triangle 1 from (I-1, J-1), triangle 2 from (I, J).
TEST(Trace, GridUnitsOfTheCell) {
    const auto t1 = grid::trace_triangle(1, 12, 7, 1, 1, 3, 1, grid::isoline_rules);
    EXPECT_EQ(show({t1.segments().begin(), t1.segments().end()}), show({seg(11, 6, 11, 7)}));
    const auto t2 = grid::trace_triangle(2, 12, 7, 0, 2, 2, 1, grid::isoline_rules);
    EXPECT_EQ(show({t2.segments().begin(), t2.segments().end()}), show({seg(11.5f, 7, 12, 6.5f)}));
}

// Exclusion sums: corner values 1..4 with their plane-2 values, and the values after.
TEST(Trace, SubstitutesAtExcludedCorners) {
    struct Case {
        const char* what;
        std::array<int32_t, 4> p2;
        bool traced;
        std::array<float, 4> after;
    } cases[] = {
        {"S = -4", {-1, -1, -1, -1}, false, {1, 2, 3, 4}},
        {"S = -2, corner 3 normal", {-1, -1, 1, -1}, true, {3, 3, 3, 3}},
        {"S = 0, corners 1 and 3", {-1, 1, -1, 1}, true, {4, 2, 4, 4}},
        {"S = 0, corners 2 and 4", {1, -1, 1, -1}, true, {1, 3, 3, 1}},
        {"S = 0, corners 1 and 2", {-1, -1, 1, 1}, true, {4, 3, 3, 4}},
        {"S = 2, corner 1", {-1, 1, 1, 1}, true, {3, 2, 3, 4}},
        {"S = 2, corner 4", {1, 1, 1, -1}, true, {1, 2, 3, 2}},
        {"S = 4", {1, 1, 1, 1}, true, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::array<float, 4> v{1, 2, 3, 4};
        EXPECT_EQ(grid::substitute_excluded(v, c.p2), c.traced) << c.what;
        EXPECT_EQ(v, c.after) << c.what;
    }
}

struct Collect : grid::TraceSink {
    std::vector<int32_t> rows;
    std::vector<std::string> tri;  // "I,J:n"
    Segs segs;
    void row(int32_t i) override { rows.push_back(i); }
    void triangle(int32_t i, int32_t j, const grid::TriangleSegments& t) override {
        tri.push_back(std::to_string(i) + "," + std::to_string(j) + ":" + std::to_string(t.n));
        segs.insert(segs.end(), t.segments().begin(), t.segments().end());
    }
};

void set_grid(int32_t nx, int32_t ny) {
    grid::NX = nx, grid::NY = ny, grid::NXY = nx * ny;
}

// A 3 x 2 grid (two cells along I): cell (1,1) all water, cell (2,1) with a land corner.
TEST(Trace, CellsRowsAndLand) {
    set_grid(3, 2);
    // C(I,J) at GRIDINDEX: rows I = 1..3 of J = 1..2.
    std::vector<float> field{0, 2, 2, 4, 4, 6};
    std::vector<int32_t> work{1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1};
    Collect got;
    grid::TraceField(field, work).trace(1, grid::isoline_rules, got);
    EXPECT_EQ(got.rows, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(got.tri, (std::vector<std::string>{"1,1:1"}));
    EXPECT_EQ(show(got.segs), show({seg(0, 0.5f, 0.5f, 0)}));

    // The same with knot (1,1) excluded: it takes the mean of (2,1) and (1,2), 2, and the
    // value written stays in the field; then both triangles lie at 2 and above.
    work[6] = -1;
    Collect excl;
    grid::TraceField(field, work).trace(1, grid::isoline_rules, excl);
    EXPECT_EQ(field[0], 2.0f);
    EXPECT_TRUE(excl.tri.empty());
    Collect at2;
    grid::TraceField(field, work).trace(2, grid::isoline_rules, at2);
    // Triangle 1 lies at 2 everywhere: nothing; triangle 2 (4; 2, 2) has a flat diagonal at
    // its minimum: three segments, one triangle.
    EXPECT_EQ(at2.tri, (std::vector<std::string>{"1,1:3"}));
}

TEST(Trace, NoCellsOnAOneKnotWideGrid) {
    for (auto [nx, ny] : {std::pair{1, 5}, std::pair{5, 1}}) {
        set_grid(nx, ny);
        std::vector<float> field(5, 0.0f);
        field[2] = 4;
        std::vector<int32_t> work(10, 1);
        Collect got;
        grid::TraceField(field, work).trace(1, grid::plot_rules, got);
        EXPECT_TRUE(got.tri.empty());
    }
}

// Every event a sink sees, with the points' bits, in order.
struct Log : grid::TraceSink {
    std::vector<std::string> events;
    void row(int32_t i) override { events.push_back("row " + std::to_string(i)); }
    void triangle(int32_t i, int32_t j, const grid::TriangleSegments& t) override {
        std::string e = std::to_string(i);
        e += ",";
        e += std::to_string(j);
        e += ":";
        for (const grid::TraceSegment& g : t.segments())
            for (float x : {g.a.x, g.a.y, g.b.x, g.b.y}) {
                uint32_t b;
                std::memcpy(&b, &x, sizeof b);
                e += " ";
                e += std::to_string(b);
            }
        events.push_back(e);
    }
};

// The tracer as a plain walk: each cell's land test and substitutes, then its two triangles.
void walk_cells(std::vector<float>& field, const std::vector<int32_t>& work, float v,
                const grid::TraceRules& rules, grid::TraceSink& sink) {
    for (int32_t i = 1; i <= grid::NX - 1; ++i) {
        sink.row(i);
        for (int32_t j = 1; j <= grid::NY - 1; ++j) {
            const size_t idx[4] = {
                size_t(grid::GRIDINDEX(i, j) - 1), size_t(grid::GRIDINDEX(i + 1, j) - 1),
                size_t(grid::GRIDINDEX(i + 1, j + 1) - 1), size_t(grid::GRIDINDEX(i, j + 1) - 1)};
            std::array<float, 4> c;
            std::array<int32_t, 4> p2;
            bool land = false;
            for (size_t k = 0; k < 4; ++k) {
                land = land || work[idx[k]] == 0;
                c[k] = field[idx[k]];
                p2[k] = work[idx[k] + size_t(grid::NXY)];
            }
            if (land || !grid::substitute_excluded(c, p2)) continue;
            for (size_t k = 0; k < 4; ++k) field[idx[k]] = c[k];
            const auto t1 = grid::trace_triangle(1, i, j, c[0], c[3], c[1], v, rules);
            if (t1.n > 0) sink.triangle(i, j, t1);
            const auto t2 = grid::trace_triangle(2, i, j, c[2], c[3], c[1], v, rules);
            if (t2.n > 0) sink.triangle(i, j, t2);
        }
    }
}

// Random small grids with land, excluded knots and values on a coarse scale, so that levels
// meet knots, flat edges and flat diagonals often: the prepared cells trace exactly what the
// plain walk traces, level after level, and leave the same substitutes in the field.
TEST(Trace, PreparedCellsTraceAsThePlainWalk) {
    std::mt19937 rng(15);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 3000; ++round) {
        const int32_t nx = pick(1, 9), ny = pick(1, 8);
        set_grid(nx, ny);
        const size_t n = size_t(nx * ny);
        std::vector<float> field(n);
        std::vector<int32_t> work(2 * n);
        for (size_t k = 0; k < n; ++k) {
            field[k] = static_cast<float>(pick(0, 6)) * 0.5f;
            const bool water = pick(0, 9) > 0;
            work[k] = water ? pick(1, 3) : 0;
            work[n + k] = !water ? 0 : pick(0, 4) == 0 ? -1 : 1;
        }
        std::vector<float> plain = field;
        const grid::TraceField cells(field, work);
        for (int level = 0; level < 4; ++level) {
            const float v = static_cast<float>(pick(-1, 14)) * 0.25f;
            const grid::TraceRules& rules = pick(0, 1) ? grid::plot_rules : grid::isoline_rules;
            Log want, got;
            walk_cells(plain, work, v, rules, want);
            cells.trace(v, rules, got);
            ASSERT_EQ(got.events, want.events) << "round " << round << " level " << v;
        }
        ASSERT_EQ(field, plain) << "round " << round;
    }
}

}  // namespace
