// Whole runs of the start: switches, the optional files, the fatal messages, the questions.
#include <gtest/gtest.h>

#include "curview/tests/fixture.h"

namespace curtest {
namespace {

// Both questions are searched for as substrings of a snapshot's text, so the wording here must
// match the program's letter for letter.
const std::string q2 = "Do you wish to see current values at some grid points ?";
const std::string q3 = "Do you wish to change measuring stations ?";

// The message tells how far a run came: a refused switch is reported before the absent drawing is
// noticed. The long list of valid switches shows that small letters, repeats and any mix of parts
// get through to the drawing.
TEST(Start, InvalidSwitchesStopBeforeAnyFileIsOpened) {
    // In an empty directory: a switch that is refused gives its message, not the missing
    // drawing's; valid ones let the run go on to the drawing.
    std::vector<viewtest::StartCase> cases = viewtest::refused_switches();
    cases.insert(cases.end(), {
                                  {{"-p"}, "Invalid program parameter."},
                                  {{"-4"}, "Invalid program parameter."},
                                  {{"-1", "-2", "-3", "-G", "-S", "-g", "-s", "-1"},
                                   "Unable to open file 'CRTEZ.AUX'."},
                                  {{}, "Unable to open file 'CRTEZ.AUX'."},
                              });
    for (const auto& c : cases) {
        // The snapshot comes before Enter because the message must still be on the screen when it
        // is taken.
        const View v = run({}, "snapshot box\nkey Enter\n", c.args);
        EXPECT_TRUE(viewtest::fatal_box(v, c.message));
    }
    // With every file there, an invalid switch still ends the run before the picture.
    const View v = run(fixture(), "snapshot box\nkey Enter\n", {"-3", "-q"});
    EXPECT_EQ(v.result.status, 255);
    EXPECT_NE(v.text("box").find("Invalid program parameter."), std::string::npos);
}

// A switch and a missing file have the same effect in pairs: -G and GRANICA.AUX take away the
// border, -S and DOPUN1.AUX the stations with their question, -2 and DRAGA.AUX the question about
// current values. ADJUST.AUX serves both questions, so without it neither is asked. In the scripts
// C leaves the picture and each N answers one question.
TEST(Start, SwitchesAndMissingFilesTurnOffTheirParts) {
    const struct {
        std::vector<std::string> args;
        const char* missing;
        const char* script;  // snapshot s: the picture, q2 and q3: the questions
        bool border, station;
    } cases[] = {
        {{}, "", "snapshot s\nkey C\nsnapshot q2\nkey N\nsnapshot q3\nkey N\n", true, true},
        {{"-G"}, "", "snapshot s\nkey C\nsnapshot q2\nkey N\nsnapshot q3\nkey N\n", false, true},
        {{},
         "GRANICA.AUX",
         "snapshot s\nkey C\nsnapshot q2\nkey N\nsnapshot q3\nkey N\n",
         false,
         true},
        // No stations: none in the picture and no station editor.
        {{"-S"}, "", "snapshot s\nkey C\nsnapshot q2\nkey N\n", true, false},
        {{}, "DOPUN1.AUX", "snapshot s\nkey C\nsnapshot q2\nkey N\n", true, false},
        {{"-1"}, "", "snapshot q2\nkey N\nsnapshot q3\nkey N\n", true, true},
        {{"-2", "-1"}, "", "snapshot q3\nkey N\n", true, true},
        {{"-1"}, "DRAGA.AUX", "snapshot q3\nkey N\n", true, true},
        {{"-1", "-3"}, "", "snapshot q2\nkey N\n", true, true},
        {{"-1"}, "ADJUST.AUX", "", true, true},
        {{"-3", "-2", "-1"}, "", "", true, true},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        files.erase(c.missing);
        const View v = run(files, c.script, c.args);
        const std::string what = std::string(c.script) + c.missing;
        ASSERT_EQ(v.result.status, 0) << what << v.result.err;
        const std::string script = c.script;
        // The script itself holds the expectation: it takes snapshot q2 just where that question
        // is due, so both sides must be true or both false. A new row needs the right snapshots in
        // its script, not another column.
        EXPECT_EQ(v.text("q2").find(q2) != std::string::npos,
                  script.find("snapshot q2") != std::string::npos)
            << what;
        EXPECT_EQ(v.text("q3").find(q3) != std::string::npos,
                  script.find("snapshot q3") != std::string::npos)
            << what;
        // Rows with -1 show no picture and take no snapshot s, so their border and station values
        // are not checked.
        if (script.find("snapshot s") == std::string::npos) continue;
        const pc::Framebuffer fb = v.snap("s");
        // Grid point (1, 3) is the middle of the natural border segment, which runs from x = 0.5
        // to 1.5 at y = 3.
        EXPECT_EQ(lit(fb, sx(1), sy(3)), c.border) << what;
        // The station stands at (7, 1) and its circle has a radius of 5 pixels; the centre is
        // dark, so the test looks at the rightmost dot.
        EXPECT_EQ(lit(fb, sx(7) + 5, sy(1)), c.station) << what;
        EXPECT_TRUE(lit(fb, sx(2), sy(2))) << "a vector's end, " << what;
    }
}

TEST(Start, TheTitleIsShownWithoutItsBlanks) {
    const struct {
        const char* line;
        std::string shown;
    } cases[] = {
        {"   Fixture currents   ", "Fixture currents"},
        {"\tFixture currents", "Fixture currents"},
        {"     ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        std::string& crtez = files["CRTEZ.AUX"];
        // The line feed stays in place, so the numbers of the head remain on the second line
        // whatever the title is.
        crtez.replace(0, crtez.find('\n'), c.line);
        const View v = run(files, "snapshot s\nkey C\nkey N N\n");
        ASSERT_EQ(v.result.status, 0) << v.result.err;
        // The title row holds the title alone, centred over the drawing area.
        const pc::Framebuffer fb = v.snap("s");
        // The place follows from the trimmed title: 16 letters of 8 pixels give 10 + (426 - 128) /
        // 2 = 159. Blanks left in the title would shift it.
        const int x = xview + (xscreen - 8 * static_cast<int>(c.shown.size())) / 2;
        EXPECT_TRUE(has_text(fb, x, yview - 12, c.shown)) << c.line;
        // Finding the title does not prove that nothing else is there, so lit dots beside it are
        // counted over the letter height, rows 50 to 57.
        int outside = 0;
        for (int y = yview - 12; y < yview - 4; ++y)
            for (int xx = xview; xx < xview + xscreen; ++xx)
                if (xx < x || xx >= x + 8 * static_cast<int>(c.shown.size()))
                    outside += lit(fb, xx, y);
        EXPECT_EQ(outside, 0) << c.line;
    }
}

TEST(Start, AHeadWithoutExtentOrScaleIsInvalidData) {
    // Among these heads, one lacks its sixth number, one has 0.00 as both left and right edge and
    // so no width, and one has a letter in place of the fifth number.
    for (const char* head :
         {"   0.00   0.00  10.00   4.00  10.00\n", "   0.00   0.00   0.00   4.00  10.00   1.00\n",
          "   0.00   0.00  10.00   4.00  x  1.00\n", ""}) {
        bktest::Files files = fixture();
        files["CRTEZ.AUX"] = std::string("Title\n") + head;
        const View v = run(files, "snapshot box\nkey Enter\n");
        EXPECT_EQ(v.result.status, 255) << head;
        EXPECT_NE(v.text("box").find("Invalid data in file 'CRTEZ.AUX'."), std::string::npos)
            << head << v.text("box");
    }
}

TEST(Start, NoGraphicsCardIsTheInitgraphError) {
    // All the files are present, so the graphics start is what fails; only the beginning of the
    // message is compared, not the detail after it.
    const View v =
        run(fixture(), "snapshot box\nkey Enter\n", {}, false, {{"BASINKIT_CARD", "none"}});
    EXPECT_EQ(v.result.status, 255);
    EXPECT_NE(v.text("box").find("Initgraph error: "), std::string::npos) << v.text("box");
}

}  // namespace
}  // namespace curtest
