// The grid predicates and numberings against brute-force versions that read the codes from a
// grid padded with land, so that the "0 off the grid" rule is met another way.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "curcheck/checks.h"
#include "curcheck/storage.h"
#include "curcheck/tests/knotgrid.h"

namespace curcheck {
namespace {

using testing::knots_of;
using testing::random_rows;

struct Padded {
    static constexpr int pad = 3;
    int nx, ny;
    std::vector<std::vector<int>> c;
    explicit Padded(const std::vector<std::string>& rows)
        : nx(static_cast<int>(rows.size())),
          ny(static_cast<int>(rows[0].size())),
          c(nx + 2 * pad, std::vector<int>(ny + 2 * pad, 0)) {
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) c[i + pad][j + pad] = rows[i][j] - '0';
    }
    int at(int i, int j) const { return c[i - 1 + pad][j - 1 + pad]; }
    // Every code of the square of half side r around (i, j), the knot itself included.
    std::vector<int> square(int i, int j, int r) const {
        std::vector<int> v;
        for (int a = i - r; a <= i + r; ++a)
            for (int b = j - r; b <= j + r; ++b) v.push_back(at(a, b));
        return v;
    }
    std::vector<int> ring(int i, int j) const {
        std::vector<int> v;
        for (int a = i - 1; a <= i + 1; ++a)
            for (int b = j - 1; b <= j + 1; ++b)
                if (a != i || b != j) v.push_back(at(a, b));
        return v;
    }
};

bool none_of_code(const std::vector<int>& v, int code) {
    return std::find(v.begin(), v.end(), code) == v.end();
}

bool brute_mesh(const Padded& g, int i, int j) {
    const auto r = g.ring(i, j);
    return i >= 3 && i <= g.nx - 2 && j >= 3 && j <= g.ny - 2 && g.at(i, j) == 1 &&
           none_of_code(g.square(i, j, 2), 0) &&
           std::all_of(r.begin(), r.end(), [](int c) { return c == 1; });
}

bool brute_current(const Padded& g, int i, int j) {
    return i >= 4 && i <= g.nx - 3 && j >= 4 && j <= g.ny - 3 && g.at(i, j) != 0 &&
           g.at(i, j) != 2 && none_of_code(g.square(i, j, 2), 0) && none_of_code(g.ring(i, j), 2);
}

bool brute_interior(const Padded& g, int i, int j) {
    return none_of_code(g.square(i, j, 1), 0);
}

// Numbers in row order over the knots that pass, and the knots as (i, j, number).
struct Numbered {
    int i, j, n;
};
template <class Pred>
std::vector<Numbered> brute_numbers(const Padded& g, Pred pass) {
    std::vector<Numbered> v;
    for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j)
            if (pass(i, j)) v.push_back({i, j, static_cast<int>(v.size()) + 1});
    return v;
}

// Over all pairs at most 3 apart in I and in J.
int brute_half_band(const std::vector<Numbered>& v) {
    int hb = 0;
    for (const auto& a : v)
        for (const auto& b : v)
            if (std::abs(a.i - b.i) <= 3 && std::abs(a.j - b.j) <= 3)
                hb = std::max(hb, b.n - a.n + 1);
    return hb;
}

// Over direct neighbours, the knot itself on the grid's inner rows and columns.
int brute_band(const std::vector<Numbered>& v, int nx, int ny) {
    int up = 0, down = 0;
    for (const auto& a : v)
        for (const auto& b : v) {
            if (a.i < 2 || a.i > nx - 1 || a.j < 2 || a.j > ny - 1) continue;
            if (std::abs(a.i - b.i) + std::abs(a.j - b.j) != 1) continue;
            up = std::max(up, b.n - a.n);
            down = std::max(down, a.n - b.n);
        }
    return up + down + 1;
}

void expect_numbers(const KnotArray& k, const std::vector<Numbered>& want, const Padded& g) {
    std::vector<std::vector<int>> n(g.nx + 1, std::vector<int>(g.ny + 1, 0));
    for (const auto& w : want) n[w.i][w.j] = w.n;
    for (int i = 1; i <= g.nx; ++i)
        for (int j = 1; j <= g.ny; ++j) ASSERT_EQ(k.number(i, j), n[i][j]) << i << "," << j;
}

TEST(GridPredicates, MatchBruteForceOnRandomGrids) {
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> side(1, 13);
    for (int round = 0; round < 400; ++round) {
        const int nx = side(rng), ny = side(rng);
        // Water-rich grids too, so that the numberings are not empty.
        auto rows = random_rows(rng, nx, ny);
        if (round % 2)
            for (auto& r : rows)
                for (auto& c : r)
                    if (c == '0' && rng() % 3) c = '1';
        SCOPED_TRACE(::testing::Message() << nx << "x" << ny << " round " << round);
        const Padded g(rows);

        KnotArray mesh = knots_of(rows);
        const auto want_mesh = brute_numbers(g, [&](int i, int j) { return brute_mesh(g, i, j); });
        EXPECT_EQ(number_mesh(mesh), static_cast<int32_t>(want_mesh.size()));
        expect_numbers(mesh, want_mesh, g);

        KnotArray cur = knots_of(rows);
        const auto want_cur =
            brute_numbers(g, [&](int i, int j) { return brute_current(g, i, j); });
        EXPECT_EQ(number_current_grid(cur), static_cast<int32_t>(want_cur.size()));
        expect_numbers(cur, want_cur, g);
        EXPECT_EQ(half_band(cur), brute_half_band(want_cur));

        KnotArray conc = knots_of(rows);
        mark_strict_interior(conc);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j)
                ASSERT_EQ(conc.number(i, j), brute_interior(g, i, j) ? 1 : 0) << i << "," << j;
        // The recomputed boundary: a knot that is not strict interior stays only with a
        // strict-interior neighbour, as code 2; codes 0 and 3 and up stay as they are.
        recompute_boundary(conc);
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) {
                const int c = g.at(i, j);
                bool near = false;
                for (int a = i - 1; a <= i + 1; ++a)
                    for (int b = j - 1; b <= j + 1; ++b)
                        if ((a != i || b != j) && a >= 1 && a <= nx && b >= 1 && b <= ny &&
                            brute_interior(g, a, b))
                            near = true;
                const int want = c == 0 || c >= 3 || brute_interior(g, i, j) ? c : near ? 2 : 0;
                ASSERT_EQ(conc.code(i, j), want) << i << "," << j;
            }
        std::vector<std::string> recomputed(nx, std::string(ny, '0'));
        for (int i = 1; i <= nx; ++i)
            for (int j = 1; j <= ny; ++j) recomputed[i - 1][j - 1] = '0' + conc.code(i, j);
        const Padded g2(recomputed);
        const auto want_conc = brute_numbers(g2, [&](int i, int j) { return g2.at(i, j) == 1; });
        EXPECT_EQ(number_concentration_grid(conc), static_cast<int32_t>(want_conc.size()));
        expect_numbers(conc, want_conc, g2);
        EXPECT_EQ(band_width(conc), brute_band(want_conc, nx, ny));
    }
}

TEST(GridPredicates, EdgeCases) {
    // A code-3 knot among water gets a current-grid number; water next to code 2 does not.
    std::vector<std::string> rows(9, "111111111");
    rows[4][4] = '3';
    rows[3][7] = '2';
    auto k = knots_of(rows);
    EXPECT_TRUE(in_current_grid(k, 5, 5));
    EXPECT_FALSE(in_current_grid(k, 5, 7));  // (4, 8) is a boundary knot
    EXPECT_FALSE(in_current_grid(k, 4, 8));
    // Water up to the grid's edge: the edge is never strict interior.
    auto all = knots_of(std::vector<std::string>(5, "11111"));
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FALSE(strict_interior(all, 1, j));
        EXPECT_FALSE(strict_interior(all, 5, j));
    }
    EXPECT_TRUE(strict_interior(all, 2, 2));
    // Rows 1, 2, NX-1, NX never belong to the mesh, however much water.
    auto big = knots_of(std::vector<std::string>(7, "1111111"));
    EXPECT_FALSE(in_mesh(big, 2, 4));
    EXPECT_FALSE(in_mesh(big, 4, 6));
    EXPECT_TRUE(in_mesh(big, 4, 4));
}

}  // namespace
}  // namespace curcheck
