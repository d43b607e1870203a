// plotprep on the example basin, after melvas has written the isoline values: every record of
// POLUPO.AUX lies in its cell, on an edge or the diagonal, at a point where the field,
// linear along that line, takes the record's isoline value, to the rounding of two decimals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "testing/runtest.h"

namespace {

// The basin as the plot program sees it: knot values, water and exclusion per knot.
struct Basin {
    int nx = 0, ny = 0;
    std::vector<float> c;       // C(I,J) at (I-1)*ny + J-1
    std::vector<int> water;     // 1 water, 0 land
    std::vector<int> excluded;  // 1 for an excluded water knot
    int at(int i, int j) const { return (i - 1) * ny + (j - 1); }
};

// The corner values of cell (I,J) after the substitution at its excluded corners, numbered
// 1 (I,J), 2 (I+1,J), 3 (I+1,J+1), 4 (I,J+1); nothing for a cell that is not traced.
std::optional<std::array<float, 5>> corners(const Basin& b, int i, int j) {
    const int knot[5] = {0, b.at(i, j), b.at(i + 1, j), b.at(i + 1, j + 1), b.at(i, j + 1)};
    std::array<float, 5> v{};
    bool ex[5] = {};
    int normal = 0;
    for (int n = 1; n <= 4; ++n) {
        if (!b.water[knot[n]]) return std::nullopt;
        v[n] = b.c[knot[n]];
        ex[n] = b.excluded[knot[n]] != 0;
        normal += ex[n] ? 0 : 1;
    }
    auto next = [](int n) { return n % 4 + 1; };
    auto prev = [](int n) { return (n + 2) % 4 + 1; };
    if (normal == 0) return std::nullopt;
    if (normal == 1) {
        for (int n = 1; n <= 4; ++n)
            if (!ex[n])
                for (int m = 1; m <= 4; ++m)
                    if (ex[m]) v[m] = v[n];
    } else if (normal == 2) {
        for (int n = 1; n <= 4; ++n) {
            const int m = next(n);
            if (ex[n] && !ex[m]) v[n] = v[m];
            if (!ex[n] && ex[m]) v[m] = v[n];
        }
    } else if (normal == 3) {
        for (int n = 1; n <= 4; ++n)
            if (ex[n]) v[n] = 0.5f * (v[next(n)] + v[prev(n)]);
    }
    return v;
}

// True when (x,y) lies on an edge or the diagonal of cell (I,J) where the field, linear
// along that line, is v within what rounding the coordinates to two decimals can change.
bool on_isoline(const std::array<float, 5>& v, int i, int j, double x, double y, double iso) {
    const double x0 = i - 1, y0 = j - 1;
    struct Line {
        bool on;
        double t, from, to;
    };
    const Line lines[] = {
        {std::fabs(x - x0) < 1e-6, y - y0, v[1], v[4]},
        {std::fabs(x - x0 - 1) < 1e-6, y - y0, v[2], v[3]},
        {std::fabs(y - y0) < 1e-6, x - x0, v[1], v[2]},
        {std::fabs(y - y0 - 1) < 1e-6, x - x0, v[4], v[3]},
        {std::fabs(x + y - x0 - y0 - 1) <= 0.0101, y - y0, v[2], v[4]},
    };
    for (const Line& l : lines) {
        if (!l.on) continue;
        const double value = l.from + l.t * (l.to - l.from);
        const double tol = 0.0051 * std::fabs(l.to - l.from) + 1e-5 * std::max(1.0, std::fabs(iso));
        if (std::fabs(value - iso) <= tol) return true;
    }
    return false;
}

Basin read_basin(const bktest::Files& files) {
    Basin b;
    auto izvor = pc::InFile::from_text("IZVOR.AUX", files.at("IZVOR.AUX"));
    const conc::GridHead head = conc::read_grid_head(*izvor);
    b.nx = head.nx;
    b.ny = head.ny;
    for (int32_t code : conc::read_knot_codes(*izvor, b.nx, b.ny)) b.water.push_back(code != 0);
    auto rezul = pc::InFile::from_text("REZUL.AUX", files.at("REZUL.AUX"));
    conc::read_field_header(*rezul, false);
    b.c = conc::read_field_rows(*rezul, b.nx, b.ny);
    b.excluded.assign(b.c.size(), 0);
    auto opier = pc::InFile::from_text("OPIER.AUX", files.at("OPIER.AUX"));
    for (const conc::Point& p : conc::read_excluded(*opier, 1001, b.nx, b.ny))
        if (b.water[b.at(p.i, p.j)]) b.excluded[b.at(p.i, p.j)] = 1;
    return b;
}

bktest::Files example_files() {
    bktest::Files f;
    for (const char* name : {"REZUL.AUX", "IZVOR.AUX", "OPIER.AUX", "LEGEND.AUX", "TEZINE.AUX"})
        f[name] = bktest::read_file(bktest::source(std::string("examples/concentration/") + name));
    return f;
}

TEST(PlotExample, EveryRecordLiesOnItsIsoline) {
    // melvas on the total field with its nine default isoline values, then plotprep.
    bktest::Run melvas;
    melvas.program = "melvas";
    melvas.input = "n\n\n";
    melvas.files = example_files();
    const bktest::RunResult first = bktest::run(melvas);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(first.files.count("POINT.AUX"));

    bktest::Run plot;
    plot.program = "plotprep";
    plot.input = std::string("y\n");  // not the literal: GCC 12 at -O3 warns falsely here
    plot.files = example_files();
    plot.files["POINT.AUX"] = first.files.at("POINT.AUX");
    const bktest::RunResult res = bktest::run(plot);
    ASSERT_EQ(res.status, 0) << res.err;

    const Basin b = read_basin(plot.files);
    auto point = pc::InFile::from_text("POINT.AUX", plot.files.at("POINT.AUX"));
    const std::vector<float> iso = conc::read_isovalues_list(*point, 20);
    ASSERT_EQ(iso.size(), 9u);

    const std::vector<std::string> lines = bktest::lines_of(res.files.at("POLUPO.AUX"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "  0.00  0.00 39.00 29.00");
    std::vector<int> per_isoline(iso.size() + 1, 0);
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        ASSERT_EQ(l.size(), 33u) << l;
        int k = 0, i = 0, j = 0;
        double p[4];
        ASSERT_EQ(std::sscanf(l.c_str(), "%3d%3d%3d%6lf%6lf%6lf%6lf", &k, &i, &j, &p[0], &p[1],
                              &p[2], &p[3]),
                  7)
            << l;
        ASSERT_TRUE(k >= 1 && k <= int(iso.size())) << l;
        ASSERT_TRUE(i >= 1 && i < b.nx && j >= 1 && j < b.ny) << l;
        const auto v = corners(b, i, j);
        ASSERT_TRUE(v) << "a record in a cell that is not traced: " << l;
        for (int e = 0; e < 4; e += 2) {
            const double x = p[e], y = p[e + 1];
            EXPECT_TRUE(x >= i - 1.01 - 1e-9 && x <= i + 0.01 + 1e-9 && y >= j - 1.01 - 1e-9 &&
                        y <= j + 0.01 + 1e-9)
                << "outside its cell: " << l;
            EXPECT_TRUE(on_isoline(*v, i, j, x, y, iso[k - 1]))
                << "not on isoline " << k << ": " << l;
        }
        ++per_isoline[k];
    }
    // Every isoline of the nine crosses the plume.
    for (size_t k = 1; k <= iso.size(); ++k) EXPECT_GT(per_isoline[k], 0) << "isoline " << k;
    // The outline file: the excluded pier and the lone point as one path, then the outline.
    const std::vector<std::string> outline = bktest::lines_of(res.files.at("MOSAIC.AUX"));
    ASSERT_GE(outline.size(), 3u);
    EXPECT_EQ(outline[0], " 14  8 14  9");
    EXPECT_EQ(outline[1], " 14  9 14 10");
    EXPECT_EQ(outline[2], " 14 10 30 20");
}

}  // namespace
