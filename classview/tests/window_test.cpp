// The real window under Xvfb: kadris on the example basin after melvas and melvok, driven with
// real key events to its end. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "classview/tests/fixture.h"
#include "tests/xsession.h"

namespace {

TEST(Window, ExampleBasinUntilC) {
    xtest::Session x;
    if (!x.ok()) GTEST_SKIP() << "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is missing";

    bktest::Run melvok;
    melvok.program = "melvok";
    melvok.input = "y\n";
    melvok.files = isotest::example_after_melvas();
    std::string dir;
    ASSERT_EQ(bktest::run(melvok, &dir).status, 0);

    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const bool started = x.start(bktest::bin("kadris"), {}, {{"BASINKIT_DISPLAY", "window"}});
    std::filesystem::current_path(here);
    ASSERT_TRUE(started);
    const std::string window = x.output("xdotool search --sync --name 'basinkit: kadris'");
    ASSERT_FALSE(window.empty()) << "no window";
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_EQ(x.run("xdotool windowfocus --sync " + id), 0);

    // Keys that leave the picture (Space, Alt-I twice, F9, Alt-C), then C ends it.
    for (const char* keys : {"space", "alt+i", "alt+i", "F9", "alt+c", "c"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(x.run(std::string("xdotool key ") + keys), 0) << keys;
        if (std::string(keys) != "c") {
            EXPECT_EQ(x.wait(0.2), -1) << "ended on " << keys;
        }
    }
    EXPECT_EQ(x.wait(20), 0);
}

}  // namespace
