// The headless host, driving the test program with input scripts: the end of the script,
// snapshots, and the mouse entries.
#include <gtest/gtest.h>

#include <string>

#include "platform/adapter.h"
#include "platform/snapshot.h"
#include "testing/runtest.h"

namespace {

const char* pages_script =
    "snapshot first\n"
    "key x Enter\n"
    "key Shift+B\n"
    "key Enter\n"
    "snapshot\n"
    "key Alt+I\n";

bktest::RunResult run_demo(const std::string& script, std::map<std::string, std::string> env,
                           std::string* dir = nullptr) {
    env.emplace("BASINKIT_INPUT", "script");
    env.emplace("BASINKIT_SNAPSHOTS", ".");
    env.emplace("BASINKIT_CARD", "vga");
    env.emplace("BASINKIT_MOUSE", "off");
    bktest::Run run;
    run.program = "pcdemo";
    run.files = {{"script", script}};
    run.env = env;
    run.timeout_s = 30;
    return bktest::run(run, dir);
}

TEST(Headless, AScriptThatRunsOutEndsTheProgram) {
    bktest::RunResult r = run_demo(pages_script, {});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err,
              "basinkit: the input script has no more input (the program waits for a key)\n");
    EXPECT_EQ(r.out,
              "page text\n"
              "key 120 45 0\n"
              "key 13 28 0\n"
              "page graphics\n"
              "key 66 48 2\n"
              "key 13 28 0\n"
              "page swapped\n"
              "key 0 23 8\n");
    // A program that polls keys and mouse in a loop ends the same way.
    bktest::RunResult polling = run_demo("", {{"BASINKIT_MOUSE", "on"}});
    EXPECT_EQ(polling.status, 3);
    EXPECT_EQ(polling.err,
              "basinkit: the input script has no more input (the program waits for "
              "a key to be waiting)\n");
    // Without a script every wait finds nothing.
    bktest::Run bare;
    bare.program = "pcdemo";
    bare.env = {{"BASINKIT_MOUSE", "off"}};
    bktest::RunResult none = bktest::run(bare);
    EXPECT_EQ(none.status, 3);
    EXPECT_EQ(none.out, "page text\n");
}

TEST(Headless, SnapshotsAreTheSameInEveryRun) {
    for (const char* card : {"vga", "ega", "cga", "hercules", "mcga"}) {
        bktest::RunResult a = run_demo(pages_script, {{"BASINKIT_CARD", card}});
        bktest::RunResult b = run_demo(pages_script, {{"BASINKIT_CARD", card}});
        ASSERT_EQ(a.status, 3) << card << a.err;
        a.files.erase("script");
        for (const char* f : {"first.png", "first.txt", "first.attr", "text.png", "graphics.png",
                              "swapped.png", "snapshot-002.png", "snapshot-002.txt"})
            EXPECT_TRUE(a.files.count(f)) << card << " " << f;
        // Compared as booleans, so that a failure does not print the bytes of a PNG.
        for (const auto& [name, bytes] : a.files)
            EXPECT_TRUE(bytes == b.files[name]) << card << " " << name;
        // The mark and the program's own snapshot saw the same screen.
        EXPECT_TRUE(a.files["first.png"] == a.files["text.png"]) << card;
        EXPECT_TRUE(a.files["snapshot-002.png"] == a.files["swapped.png"]) << card;
    }
}

TEST(Headless, SnapshotsHoldTheScreenAndTheCells) {
    std::string dir;
    bktest::RunResult r = run_demo(pages_script, {{"BASINKIT_CARD", "ega"}}, &dir);
    ASSERT_EQ(r.status, 3);
    pc::Framebuffer text, graphics, swapped;
    ASSERT_TRUE(pc::read_png(dir + "/text.png", text));
    ASSERT_TRUE(pc::read_png(dir + "/graphics.png", graphics));
    ASSERT_TRUE(pc::read_png(dir + "/swapped.png", swapped));
    EXPECT_EQ(text.width, 640);  // 80 x 25 cells of 8 x 14
    EXPECT_EQ(text.height, 350);
    EXPECT_EQ(graphics.width, 640);
    EXPECT_EQ(graphics.height, 350);
    EXPECT_EQ(graphics.palette, pc::default_palette(16));
    // The swap exchanges the palette's first and last entries and leaves the pixels.
    EXPECT_EQ(swapped.pixels, graphics.pixels);
    EXPECT_EQ(swapped.palette[0], 63);
    EXPECT_EQ(swapped.palette[15], 0);
    EXPECT_EQ(swapped.palette[1], graphics.palette[1]);
    // The frame around the screen, in the largest colour.
    EXPECT_EQ(graphics.at(0, 0), 15);
    EXPECT_EQ(graphics.at(639, 349), 15);
    EXPECT_EQ(graphics.at(1, 1), 0);
    const std::string& cells = r.files["text.txt"];
    EXPECT_EQ(cells.substr(0, 33), " PC layer test program: text mode");
    EXPECT_NE(r.files["text.attr"].find("1F1F"), std::string::npos);
}

TEST(Headless, MouseEntriesGoToTheMousePollOneByOne) {
    const char* script =
        "mouse 10 20\n"
        "move 5 -3\n"
        "move 1 0\n"
        "click left\n"
        "key Esc\n";
    bktest::RunResult r = run_demo(script, {{"BASINKIT_MOUSE", "on"}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "page text\n"
              "mouse 0 10 20\n"
              "mouse 0 15 17\n"
              "mouse 0 16 17\n"
              "mouse 1 16 17\n"
              "mouse 0 16 17\n"
              "key 27 1 0\n");
    // Without a mouse driver the mouse entries pass by.
    bktest::RunResult off = run_demo(script, {{"BASINKIT_MOUSE", "off"}});
    EXPECT_EQ(off.status, 0);
    EXPECT_EQ(off.out, "page text\nkey 27 1 0\n");
    // Moves are clamped to the screen (the text screen's 640 x 200 pixels).
    bktest::RunResult far =
        run_demo("mouse -5 900\nmove 100000 0\nkey Esc\n", {{"BASINKIT_MOUSE", "on"}});
    EXPECT_EQ(far.out, "page text\nmouse 0 0 199\nmouse 0 639 199\nkey 27 1 0\n");
}

TEST(Headless, WithoutAScreenTheRunEndsAsAFailedStart) {
    // No display for a window: what the text screen says goes to the terminal, exit 255.
    bktest::Run run;
    run.program = "pcdemo";
    run.env = {{"BASINKIT_DISPLAY", "window"},
               {"DISPLAY", ""},
               {"WAYLAND_DISPLAY", ""},
               {"SDL_VIDEODRIVER", "x11"},
               {"BASINKIT_MOUSE", "off"}};
    bktest::RunResult r = bktest::run(run);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "page text\n");
    EXPECT_EQ(r.err.find("PC layer test program: text mode"), 1u) << r.err;
    EXPECT_NE(r.err.find("basinkit: no screen to wait for a key on: "), std::string::npos) << r.err;
    // By default a run without a display is headless only with an input script.
    run.env["BASINKIT_DISPLAY"] = "";
    EXPECT_EQ(bktest::run(run).status, 255);
    run.env["BASINKIT_INPUT"] = "script";
    run.files = {{"script", "key Esc\n"}};
    bktest::RunResult h = bktest::run(run);
    EXPECT_EQ(h.status, 0) << h.err;
    EXPECT_EQ(h.out, "page text\nkey 27 1 0\n");
}

TEST(Headless, AHeadlessRunLoadsNoDisplayLibrary) {
    // The dynamic loader names every library it loads; SDL (and the X libraries behind it)
    // is loaded only when a window is to be opened.
    bktest::RunResult r =
        run_demo("key Esc\n", {{"BASINKIT_DISPLAY", "headless"}, {"LD_DEBUG", "files"}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("libc.so"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("libSDL2"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("libX11"), std::string::npos) << r.err;
}

TEST(Headless, ABrokenScriptIsReported) {
    bktest::RunResult r = run_demo("key a\nkey Nope\n", {});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "basinkit: BASINKIT_INPUT script, line 2: unknown key 'Nope'\n");
}

}  // namespace
