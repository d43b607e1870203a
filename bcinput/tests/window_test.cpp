// The real window under Xvfb: bcinput on the small basin, its three values typed with real key
// events on the picture. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bcinput/tests/fixture.h"
#include "testing/runtest.h"
#include "tests/xsession.h"

namespace {

TEST(Window, ValuesTypedInTheWindow) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    const std::string dir = bktest::new_dir("bcinput_window_");
    for (const auto& [name, text] : bctest::fixture()) std::ofstream(dir + "/" + name) << text;
    // The notice's pause reads the end of standard input and goes on.
    const bool started = x.start(
        "/bin/sh", {"-c", "cd '" + dir + "' && exec '" + bktest::bin("bcinput") + "' </dev/null"},
        {{"BASINKIT_DISPLAY", "window"}});
    ASSERT_TRUE(started);
    const std::string window = x.output("xdotool search --sync --name 'basinkit: bcinput'");
    ASSERT_FALSE(window.empty()) << "no window";
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_EQ(x.run("xdotool windowfocus --sync " + id), 0);

    // Each marker blinks for about a second before the first key of its location counts.
    for (const char* keys : {"Return", "1 2 BackSpace 5 Return", "Return", "7 period 5 Return",
                             "Return", "0 Return"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ASSERT_EQ(x.run(std::string("xdotool key --delay 50 ") + keys), 0) << keys;
    }
    EXPECT_EQ(x.wait(20), 0);
    EXPECT_EQ(bktest::read_file(dir + "/CONFLX.AUX"),
              bktest::crlf("   4   3 0.1500E+02\n   6   4 0.7500E+01\n   5   5 0.0000E+00\n"));
}

}  // namespace
