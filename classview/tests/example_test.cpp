// The example basin after melvas and melvok, headless: every class square of CRTEZB.AUX in
// its class colour on the screen, the legend of melvas's nine isoline values.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "classview/tests/fixture.h"

namespace kadtest {
namespace {

TEST(Example, EveryClassSquareOfTheBasinInItsColourAndTheLegendOfNineLimits) {
    const bktest::Files files = viewtest::example_after_melvok();
    ASSERT_FALSE(HasFailure());
    const View v = run(files, "snapshot picture\nkey C\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("picture");
    const Layout& L = vga;
    // The 40 x 30 knots: the window is 39 grid units wide.
    const double dx = 39.0 / L.xscreen;

    std::istringstream lines(files.at("CRTEZB.AUX"));
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    int squares = 0, covered = 0, classes[11] = {};
    while (std::getline(lines, line)) {
        std::istringstream r(line);
        int c, n;
        r >> c >> n;
        if (c == 0) continue;
        ASSERT_EQ(n, 4) << line;
        double cx = 0, cy = 0;
        for (int k = 0; k < 4; ++k) {
            double x, y;
            r >> x >> y;
            cx += x / 4, cy += y / 4;
        }
        const int px = L.xview + static_cast<int>(cx / dx + 0.5);
        const int py = L.yview + L.yscreen - static_cast<int>(cy / dx + 0.5);
        const int got = fb.at(px, py);
        // A line of class 0 may pass over a square's middle; nothing else may be there.
        if (got == 15)
            ++covered;
        else
            ASSERT_EQ(got, c) << line;
        ++squares;
        ++classes[c];
    }
    EXPECT_GT(squares, 3000);
    EXPECT_LT(covered * 100, squares) << "the squares lie under the lines";
    for (int c = 1; c <= 10; ++c) EXPECT_GT(classes[c], 0) << "class " << c;

    // The ten legend boxes in the class colours, the nine values of POINT.AUX at their limits.
    const int x = L.legendx(), top = L.legendy(9);
    std::istringstream values(files.at("POINT.AUX"));
    int n = 1;
    for (double value; values >> value; ++n) {
        const int lower = top + (9 - n) * L.yline;
        char text[16];
        std::snprintf(text, sizeof text, "%.3E", value);
        EXPECT_TRUE(has_text(fb, x + 84, lower + 1 - 4, text)) << n;
        EXPECT_EQ(fb.at(x + 24, lower + L.yline / 2), n) << "box below limit " << n;
    }
    EXPECT_EQ(n, 10);
    EXPECT_EQ(fb.at(x + 24, top - L.yline / 2), 10) << "top box";
    EXPECT_TRUE(has_text(fb, x - 4, top - L.yline - 17 - 4, "tracer conc. (ppb):", false));
    EXPECT_TRUE(has_text(fb, L.xview + (L.xscreen - 50 * 8) / 2, L.yview - 12,
                         "Example bay: tracer from the outfall and the river"));
}

}  // namespace
}  // namespace kadtest
