// melvok on the example basin after melvas: the class squares of CRTEZB.AUX tile every water
// cell exactly once and nothing outside them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testing/runtest.h"

namespace {

// Knot codes and excluded points of the example, read as the solver wrote them.
struct Basin {
    int nx = 0, ny = 0;
    std::vector<std::string> rows;  // rows[I-1][J-1] the code digit
    std::vector<std::pair<int, int>> excluded;
    bool domain(int i, int j) const { return rows[size_t(i - 1)][size_t(j - 1)] != '0'; }
    bool is_excluded(int i, int j) const {
        for (auto [ei, ej] : excluded)
            if (ei == i && ej == j) return true;
        return false;
    }
    // A cell of four domain corners that are not all excluded gets squares.
    bool filled(int i, int j) const {
        const int c[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
        int ex = 0;
        for (auto& k : c) {
            if (!domain(k[0], k[1])) return false;
            ex += is_excluded(k[0], k[1]) ? 1 : 0;
        }
        return ex < 4;
    }
};

Basin read_basin(const bktest::Files& files) {
    Basin b;
    const std::vector<std::string> izvor = bktest::lines_of(files.at("IZVOR.AUX"));
    std::istringstream(izvor[0]) >> b.nx >> b.ny;
    for (int i = 0; i < b.nx; ++i) b.rows.push_back(izvor[size_t(i + 2)]);
    for (const std::string& l : bktest::lines_of(files.at("OPIER.AUX"))) {
        int i = 0, j = 0;
        if (std::istringstream(l) >> i >> j) b.excluded.emplace_back(i, j);
    }
    return b;
}

TEST(MelvokExample, SquaresTileEveryWaterCellOnce) {
    bktest::Run melvas;
    melvas.program = "melvas";
    melvas.files = bktest::source_files("examples/concentration");
    melvas.input = "y\nn\n\n";  // component 0 illustrated, nine equidistant isolines, the pause
    const bktest::RunResult drawn = bktest::run(melvas);
    ASSERT_EQ(drawn.status, 0) << drawn.err;

    bktest::Run melvok;
    melvok.program = "melvok";
    melvok.files = drawn.files;
    melvok.input = "y\n";
    const bktest::RunResult res = bktest::run(melvok);
    ASSERT_EQ(res.status, 0) << res.err;

    const Basin b = read_basin(melvok.files);
    const std::vector<std::string> out = bktest::lines_of(res.files.at("CRTEZB.AUX"));
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], bktest::lines_of(drawn.files.at("CRTEZ.AUX"))[0]);
    EXPECT_EQ(out[1], "   0.00   0.00  39.00  29.0010");

    // Coverage in twelfths of a grid unit, which hold quarters and thirds alike.
    constexpr int q = 12;
    std::vector<int> cover(size_t(b.nx - 1) * q * size_t(b.ny - 1) * q, 0);
    bool lines_begun = false;
    for (size_t n = 2; n < out.size(); ++n) {
        SCOPED_TRACE(out[n]);
        const int cls = std::stoi(out[n].substr(0, 2));
        const int count = std::stoi(out[n].substr(2, 2));
        if (cls == 0) {
            EXPECT_EQ(count, 2);
            lines_begun = true;
            continue;
        }
        ASSERT_FALSE(lines_begun) << "a class record after the line records";
        ASSERT_EQ(count, 4);
        EXPECT_LE(cls, 10);
        int v[4][2];
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 2; ++c)
                v[k][c] =
                    int(std::lround(std::stod(out[n].substr(size_t(4 + 14 * k + 7 * c), 7)) * q));
        // (x, y), (x, y + h), (x + h, y + h), (x + h, y) with h a whole cell, a third or a quarter.
        const int h = v[1][1] - v[0][1];
        ASSERT_TRUE(h == q || h == q / 3 || h == q / 4) << h;
        ASSERT_EQ(v[1][0], v[0][0]);
        ASSERT_EQ(v[2][0], v[0][0] + h);
        ASSERT_EQ(v[2][1], v[0][1] + h);
        ASSERT_EQ(v[3][0], v[0][0] + h);
        ASSERT_EQ(v[3][1], v[0][1]);
        for (int x = v[0][0]; x < v[0][0] + h; ++x)
            for (int y = v[0][1]; y < v[0][1] + h; ++y) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < (b.nx - 1) * q && y < (b.ny - 1) * q);
                ++cover[size_t(x) * size_t(b.ny - 1) * q + size_t(y)];
            }
    }
    int filled = 0;
    for (int i = 1; i < b.nx; ++i)
        for (int j = 1; j < b.ny; ++j) {
            const int want = b.filled(i, j) ? 1 : 0;
            filled += want;
            for (int x = (i - 1) * q; x < i * q; ++x)
                for (int y = (j - 1) * q; y < j * q; ++y)
                    ASSERT_EQ(cover[size_t(x) * size_t(b.ny - 1) * q + size_t(y)], want)
                        << "cell " << i << " " << j;
        }
    EXPECT_GT(filled, 500);
}

}  // namespace
