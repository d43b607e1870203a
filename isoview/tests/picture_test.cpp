// Whole runs of the picture stage on the small fixture.
#include <gtest/gtest.h>

#include "isoview/tests/fixture.h"

namespace isotest {
namespace {

// A point of each isoline and of the excluded outline, in the order they are drawn.
struct Mark {
    const char* what;
    int x, y;
};
const Mark marks[] = {
    {"isoline 1", sx(2), sy(2)},
    {"isoline 2", sx(5), sy(1)},
    {"isoline 3", sx(8), sy(3)},
    {"excluded outline", sx(4), sy(1.5)},
};

TEST(Picture, ThreePausesBetweenTheFieldsThenTheWholePicture) {
    const View v = run(fixture(),
                       "snapshot p1\nkey Enter\nsnapshot p2\nkey Enter\nsnapshot p3\n"
                       "key Enter\nsnapshot full\nkey C\nkey N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    // At pause n, the fields up to n are drawn and the next is not.
    const char* pauses[] = {"p1", "p2", "p3"};
    for (int n = 0; n < 3; ++n) {
        const pc::Framebuffer fb = v.snap(pauses[n]);
        for (int m = 0; m <= n; ++m) EXPECT_TRUE(lit(fb, marks[m].x, marks[m].y)) << pauses[n];
        EXPECT_FALSE(lit(fb, marks[n + 1].x, marks[n + 1].y)) << pauses[n] << marks[n + 1].what;
        EXPECT_TRUE(
            has_text(fb, xview + (xscreen - 23 * 8) / 2, ydown + 4 + 1, "Press ENTER to continue"));
        EXPECT_FALSE(lit(fb, sx(6), sy(1))) << "no point before the end";
    }
    const pc::Framebuffer fb = v.snap("full");
    for (const Mark& m : marks) EXPECT_TRUE(lit(fb, m.x, m.y)) << m.what;

    // The mapped segment end points: isoline 1 from (2, 0) to (2, 4), the outline's corners.
    for (auto [x, y] : {std::pair{2.0, 0.0}, {2, 4}, {0, 0}, {10, 4}, {3.5, 2.5}})
        EXPECT_TRUE(lit(fb, sx(x), sy(y))) << x << "," << y;
    EXPECT_FALSE(lit(fb, sx(2), sy(4) - 1)) << "nothing above the top of isoline 1";

    // Isoline numbers half a letter left of and above their label positions.
    EXPECT_TRUE(has_text(fb, sx(1.5) - 4, sy(1.5) - 4, "1"));
    EXPECT_TRUE(has_text(fb, sx(7.5) - 4, sy(2.5) - 4, "3"));
    // The natural border, the point (circle and centre), the text labels; no label for the
    // line without text.
    EXPECT_TRUE(lit(fb, sx(1), sy(3)));
    EXPECT_TRUE(lit(fb, sx(6), sy(1)));
    EXPECT_TRUE(lit(fb, sx(6) + 3, sy(1)));
    EXPECT_TRUE(has_text(fb, sx(6.5), sy(3.5), "Bay"));
    EXPECT_TRUE(has_text(fb, sx(9), sy(0.5), "Mouth", false));

    // The legend: four rows ending above the status line, a row step of 13, the title
    // centred in 20 characters above them.
    const int step = 13, first = ydown - 4 * step;
    EXPECT_TRUE(has_text(fb, xbox, first - (step + 8) / 2 - 4 - 4 - 4, "       Salt.", false));
    const char* values[] = {"1.000E+00", "2.000E+00", "3.000E+00", "4.000E+00"};
    for (int row = 0; row < 4; ++row) {
        const int y = first + row * step;
        EXPECT_TRUE(has_text(fb, xbox + 24 + 48, y + 1 - 4, values[row])) << row;
        EXPECT_TRUE(has_text(fb, xbox + 24, y + 1 - 4, std::to_string(row + 1), false));
        EXPECT_TRUE(lit(fb, xbox + 24 + 32, y)) << "arrow tip";
        EXPECT_TRUE(lit(fb, xbox + 24 + 3 + 5, y)) << "ellipse about the number";
    }
}

TEST(Picture, CrLfFilesAndLowerCaseNamesGiveTheSameScreens) {
    const std::string script =
        "key Alt+Enter\nsnapshot full\nkey C\nkey y\nsnapshot browse\nkey C\n";
    const View lf = run(fixture(), script);
    ASSERT_EQ(lf.result.status, 0) << lf.result.err;
    bktest::Files crlf, lower;
    for (const auto& [name, text] : fixture()) {
        crlf[name] = bktest::crlf(text);
        std::string l = name;
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        lower[l == "point.aux" ? "Point.Aux" : l] = text;
    }
    for (const auto* files : {&crlf, &lower}) {
        const View v = run(*files, script);
        ASSERT_EQ(v.result.status, 0) << v.result.err;
        for (const char* s : {"full", "browse"})
            EXPECT_EQ(v.snap(s).pixels, lf.snap(s).pixels) << s;
    }
}

TEST(Picture, AltEnterEndsThePausingAndALeftClickEndsAPause) {
    const View alt = run(fixture(), "key Alt+Enter\nsnapshot full\nkey C\nkey N\n");
    ASSERT_EQ(alt.result.status, 0) << alt.result.err;
    EXPECT_TRUE(lit(alt.snap("full"), marks[3].x, marks[3].y));
    // Other keys, extended ones included, leave the pause waiting.
    const View keys =
        run(fixture(), "key a Esc F9 Alt+C c\nsnapshot still\nkey Alt+Enter\nkey C\nkey N\n");
    ASSERT_EQ(keys.result.status, 0) << keys.result.err;
    EXPECT_FALSE(lit(keys.snap("still"), marks[1].x, marks[1].y));
    const View click =
        run(fixture(), "click left\nclick left\nclick left\nkey C\nkey N\n", {}, true);
    EXPECT_EQ(click.result.status, 0) << click.result.err;
}

TEST(Picture, WithoutPointsFileOrLegendFileTheirPartsAreLeftOut) {
    bktest::Files files = fixture();
    files.erase("TOCKE.AUX");
    files.erase("POINT.AUX");
    files.erase("LEGEND.AUX");
    // The drawing ends with the outline: no pause before where the points would be.
    const View v = run(files, "key Enter Enter Enter\nsnapshot full\nkey C\nkey N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("full");
    EXPECT_FALSE(lit(fb, sx(6), sy(1)));
    for (int x = xbox; x < 640; ++x)
        for (int y = ydown - 120; y < ydown; ++y) ASSERT_FALSE(lit(fb, x, y)) << x << "," << y;
}

TEST(Picture, APauseBeforeThePointsWhenTheDrawingEndsWithAnIsoline) {
    bktest::Files files = fixture();
    std::string& crtez = files["CRTEZ.AUX"];
    crtez.erase(crtez.size() - 4 * 31);  // without the excluded outline
    const View v = run(files,
                       "key Enter Enter\nsnapshot before\nkey Enter\nsnapshot full\n"
                       "key C\nkey N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_TRUE(lit(v.snap("before"), marks[2].x, marks[2].y));
    EXPECT_FALSE(lit(v.snap("before"), sx(6), sy(1)));
    EXPECT_TRUE(lit(v.snap("full"), sx(6), sy(1)));
}

TEST(Picture, LabelsNearTheLeftOrTopEdgeAreLeftOut) {
    bktest::Files files = fixture();
    files["DOPUN2.AUX"] = "  1    0.0500    1.5000\n  3    7.5000    2.5000\n";
    files["OPASKA.AUX"] = " 0.0 3.5 Edge\n -0.05 2.5 Off\n";
    const View v = run(files, "key Alt+Enter\nsnapshot full\nkey C\nkey N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("full");
    // Isoline 1's number at 2 pixels from the edge is not written; isoline 3's still is.
    EXPECT_FALSE(lit(fb, sx(0.05), sy(1.5) - 2));
    EXPECT_TRUE(has_text(fb, sx(7.5) - 4, sy(2.5) - 4, "3"));
    EXPECT_TRUE(has_text(fb, sx(0), sy(3.5), "Edge", false));
    EXPECT_FALSE(lit(fb, sx(0) + 3, sy(2.5) + 3)) << "a label left of the window";
}

}  // namespace
}  // namespace isotest
