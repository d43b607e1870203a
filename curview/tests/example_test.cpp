// The example basin's current road, headless: the picture, the browser and the station editor
// a user expects.
#include <gtest/gtest.h>

#include <sstream>

#include "curview/tests/fixture.h"

namespace curtest {
namespace {

// The example's drawing is 39 grid units wide.
int ex(double x) {
    return xview + static_cast<int>(x / (39.0 / xscreen) + 0.5);
}
int ey(double y) {
    return yview + yscreen - static_cast<int>(y / (39.0 / xscreen) + 0.5);
}

TEST(Example, TheBayThroughAllThreeStages) {
    const bktest::Files files = bktest::source_files("examples/current");
    const View v = run(files,
                       "key Enter\nsnapshot picture\nkey C\nkey Y\nkey Enter\nsnapshot browser\n"
                       "key C\nkey Y\nkey O Right V\ntext 5\nkey Enter\ntext -2\nkey Enter\n"
                       "snapshot stations\nkey C\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;

    pc::Framebuffer fb = v.snap("picture");
    const std::string title = "Example bay: computed current field";
    EXPECT_TRUE(has_text(fb, xview + (xscreen - 8 * static_cast<int>(title.size())) / 2, yview - 12,
                         title));
    // Every vector's knot has its dot (the knot itself may carry the line).
    std::istringstream crtez(files.at("CRTEZ.AUX"));
    std::string skip;
    std::getline(crtez, skip);
    std::getline(crtez, skip);
    int vectors = 0;
    for (double x1, y1, x2, y2; crtez >> x1 >> y1 >> x2 >> y2;) {
        int code;
        crtez >> code;
        if (code == 0) continue;
        ++vectors;
        EXPECT_TRUE(lit(fb, ex(x1) + 1, ey(y1)) || lit(fb, ex(x1) - 1, ey(y1))) << x1 << "," << y1;
    }
    EXPECT_GT(vectors, 500);
    // 1 grid unit is 10.92 pixels: the bar of 11 pixels stands for 10.07 cm/s.
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 10.07 CM/S: "));
    EXPECT_TRUE(lit(fb, xview + 13 * 8 + 10, ystrip + 4));
    EXPECT_FALSE(lit(fb, xview + 13 * 8 + 11, ystrip + 4));
    // The text labels: outfall, river, island, open sea.
    const std::vector<viewtest::TextLabel> labels = viewtest::text_labels(files.at("OPASKA.AUX"));
    for (const auto& l : labels)
        EXPECT_TRUE(has_text(fb, ex(l.x), ey(l.y), l.text, false)) << l.text;
    EXPECT_EQ(labels.size(), 4u);

    // The centre knot (20, 15) lies on the island: the ring walk starts the browser on the
    // first water knot it meets, (18, 16) at the island's north-west corner.
    fb = v.snap("browser");
    EXPECT_TRUE(has_text(fb, xbox + 12 + 48, 330, " 19.00"));
    EXPECT_TRUE(has_text(fb, xbox + 12 + 48, 338, " 17.00"));

    // The first station omitted, the second changed; one line for each of the 12 stations.
    const std::vector<std::string> lines = bktest::lines_of(v.result.files.at("REARR.AUX"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].substr(0, 4), "0 0 ");
    EXPECT_EQ(lines[1].substr(0, 4), "1 1 ");
    EXPECT_EQ(lines[1].substr(lines[1].size() - 27), "   5.00000E+00 -2.00000E+00");
    for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].substr(0, 4), "1 0 ") << k;
    EXPECT_TRUE(has_text(v.snap("stations"), xbox + 16 + 48, 398, " 5.00"));
}

}  // namespace
}  // namespace curtest
