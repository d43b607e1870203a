// The example basin after melvas, headless: the picture a user expects.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "isoview/tests/fixture.h"

namespace isotest {
namespace {

TEST(Example, PictureOfTheBasinWithItsNineIsolinesAndLegend) {
    const bktest::Files files = example_after_melvas();
    ASSERT_FALSE(HasFailure());
    const View v = run(files, "snapshot picture\nkey C\nkey N\n", {"-p"});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("picture");
    // Grid units of the 40 x 30 knots: the window is 39 units wide.
    const double w = 39;
    // The isoline numbers at the positions of DOPUN2.AUX.
    int labels = 0;
    std::istringstream lines(files.at("DOPUN2.AUX"));
    for (int k; lines >> k;) {
        double x, y;
        lines >> x >> y;
        EXPECT_TRUE(has_text(fb, sx(x, 0, w) - 4, sy(y, 0, w) - 4, std::to_string(k), false));
        ++labels;
    }
    EXPECT_EQ(labels, 9);
    // Nine legend rows with the values of POINT.AUX.
    std::istringstream values(files.at("POINT.AUX"));
    const int step = 13, first = ydown - 9 * step;
    int row = 0;
    for (double value; values >> value; ++row) {
        char text[16];
        std::snprintf(text, sizeof text, "%.3E", value);
        EXPECT_TRUE(has_text(fb, xbox + 24 + 48, first + row * step + 1 - 4, text)) << row;
    }
    EXPECT_EQ(row, 9);
    EXPECT_TRUE(has_text(fb, xbox, first - (step + 8) / 2 - 8 - 4, "tracer conc. (ppb):", false));
    // The text labels of OPASKA.AUX: outfall, river, island, open sea.
    const std::vector<TextLabel> named = text_labels(files.at("OPASKA.AUX"));
    for (const auto& l : named)
        EXPECT_TRUE(has_text(fb, sx(l.x, 0, w), sy(l.y, 0, w), l.text, false)) << l.text;
    EXPECT_EQ(named.size(), 4u);
}

}  // namespace
}  // namespace isotest
