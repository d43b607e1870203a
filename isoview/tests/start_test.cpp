// Whole runs of the start: switches, fatal messages, the question of stage 2.
#include <gtest/gtest.h>

#include "isoview/tests/fixture.h"

namespace isotest {
namespace {

TEST(Start, InvalidSwitchesStopBeforeAnyFileIsOpened) {
    // In an empty directory: a switch that is refused gives its message, not the missing
    // drawing's; a valid one lets the run go on to the drawing.
    std::vector<viewtest::StartCase> cases = viewtest::refused_switches();
    // All five switches at once, in mixed case, and no switch at all must both get as far as
    // opening the drawing.
    cases.insert(cases.end(),
                 {
                     {{"-P", "-G", "-s", "-2", "-1"}, "Unable to open file 'CRTEZ.AUX'."},
                     {{}, "Unable to open file 'CRTEZ.AUX'."},
                 });
    // The run gets no files, so a message about the switch itself can only appear if the switches
    // are checked before the drawing is opened.
    for (const auto& c : cases) {
        const View v = run({}, "snapshot box\nkey Enter\n", c.args);
        EXPECT_TRUE(viewtest::fatal_box(v, c.message));
    }
}

// The rest of the fixture is in place, so the drawing alone causes the failure. Pausing is left
// on, and the script holds just the one Enter that closes the box.
TEST(Start, ADrawingThatCannotBeOpenedIsTheFatalMessageAndNothingWaitsOnIt) {
    for (const auto& u : viewtest::unopenable("CRTEZ.AUX")) {
        SCOPED_TRACE(u.what);
        const View v = viewtest::run_program("isoview", fixture(), "snapshot box\nkey Enter\n", {},
                                             false, {}, u.plant);
        EXPECT_TRUE(viewtest::fatal_box(v, "Unable to open file 'CRTEZ.AUX'."));
    }
}

// Input files are complete here too, which leaves the missing card as the reason for the exit
// status 255.
TEST(Start, NoGraphicsCardIsTheInitgraphError) {
    const View v =
        run(fixture(), "snapshot box\nkey Enter\n", {}, false, {{"BASINKIT_CARD", "none"}});
    EXPECT_EQ(v.result.status, 255);
    EXPECT_NE(v.text("box").find("Initgraph error: "), std::string::npos) << v.text("box");
}

TEST(Start, WithoutADisplayTheInitgraphErrorFitsItsBox) {
    // No window can open and no script was given: the box goes to the terminal, whole, and
    // the reason once more after it.
    const View v = run(fixture(), "", {}, false,
                       {{"BASINKIT_INPUT", ""},
                        {"BASINKIT_DISPLAY", ""},
                        {"DISPLAY", ""},
                        {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(v.result.status, 255);
    const std::string& err = v.result.err;
    const std::string on = "basinkit: no screen to wait for a key on: ";
    const size_t at = err.find(on);
    ASSERT_NE(at, std::string::npos) << err;
    // The reason is the rest of that line after the prefix. Its wording depends on the machine, so
    // it is taken from the output and then looked for inside the box.
    const std::string why = err.substr(at + on.size(), err.find('\n', at) - at - on.size());
    // The box has 71 columns for the text, and "Initgraph error: " with the closing full stop
    // takes 18 of them, which leaves 53. The check must come before the padding below: with a
    // longer reason the unsigned subtraction would wrap round to a huge count.
    ASSERT_LE(why.size(), 53u) << why;
    std::string middle = " \xE2\x94\x82     Initgraph error: " + why + ".";
    // A reason of 40 characters is followed by 13 spaces, which keeps the right border in its
    // column.
    middle += std::string(71 - 18 - why.size(), ' ') + "\xE2\x94\x82\n";
    EXPECT_NE(err.find(middle), std::string::npos) << err;
}

TEST(Start, SwitchesClearTheirFeatures) {
    const struct {
        std::vector<std::string> args;
        // Each script fits the stages that are left: C ends the picture and N declines the
        // browser. With -1 there is no picture to leave, and with -2 there is no question to
        // answer.
        const char* script;
        bool border, point;
    } cases[] = {
        // No pauses: the whole picture at the first key wait.
        {{"-P"}, "snapshot s\nkey C\nkey N\n", true, true},
        {{"-p", "-G"}, "snapshot s\nkey C\nkey N\n", false, true},
        {{"-S", "-p"}, "snapshot s\nkey C\nkey N\n", true, false},
        // No picture: the question at once; no browser: no question.
        {{"-1"}, "key N\n", true, true},
        {{"-2", "-p"}, "snapshot s\nkey C\n", true, true},
    };
    for (const auto& c : cases) {
        const View v = run(fixture(), c.script, c.args);
        ASSERT_EQ(v.result.status, 0) << c.args[0] << v.result.err;
        // The -1 case takes no snapshot, so its exit status is all there is to check.
        if (!v.result.files.count("s.png")) continue;
        const pc::Framebuffer fb = v.snap("s");
        EXPECT_TRUE(lit(fb, sx(4), sy(1.5))) << "the excluded outline, last of the drawing";
        // Grid point (1, 3) lies on the natural border and (6, 1) is the measuring point; nothing
        // else in the fixture is drawn there.
        EXPECT_EQ(lit(fb, sx(1), sy(3)), c.border) << c.args[0];
        EXPECT_EQ(lit(fb, sx(6), sy(1)), c.point) << c.args[0];
    }
}

// One missing file of the two is enough to drop the question. The script stops after C and so has
// no answer ready for one.
TEST(Start, NoQuestionWithoutTheBrowsersFiles) {
    for (const char* gone : {"REZUL.AUX", "IZVOR.AUX"}) {
        bktest::Files files = fixture();
        files.erase(gone);
        EXPECT_EQ(run(files, "key C\n", {"-p"}).result.status, 0) << gone;
    }
}

TEST(Start, DataTheViewerCannotScaleIsAFatalMessageNamingTheFile) {
    // The first drawing runs from x = 5 to x = 5, a width of 0 that gives no scale, and the second
    // has no extent line. The grids have a single knot in the first direction, which leaves no gap
    // to take a step from, and 81 knots in the second, one above the limit.
    const struct {
        const char* file;
        std::string text;
        // The drawing fails before any key is needed, while the grid is read only after C leaves
        // the picture and y accepts the browser.
        const char* script;
        const char* message;
    } cases[] = {
        {"CRTEZ.AUX", " empty\n   5.00   0.00   5.00   4.00\n", "snapshot box\nkey Enter\n",
         "Invalid data in file 'CRTEZ.AUX'."},
        {"CRTEZ.AUX", " no extent\n", "snapshot box\nkey Enter\n",
         "Invalid data in file 'CRTEZ.AUX'."},
        {"IZVOR.AUX", "    1    5    0   0.0   5.0   0.0\n 0\n21112\n",
         "key C\nkey y\nsnapshot box\nkey Enter\n", "Invalid data in file 'IZVOR.AUX'."},
        {"IZVOR.AUX", "   11   81    0   0.0   5.0   0.0\n 0\n",
         "key C\nkey y\nsnapshot box\nkey Enter\n", "Invalid data in file 'IZVOR.AUX'."},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        // Only the one file is replaced, so the name in the message has to be that of the file
        // with the bad data.
        files[c.file] = c.text;
        const View v = run(files, c.script, {"-p"});
        EXPECT_EQ(v.result.status, 255) << c.message;
        EXPECT_NE(v.text("box").find(c.message), std::string::npos) << v.text("box");
    }
}

}  // namespace
}  // namespace isotest
