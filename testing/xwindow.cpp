/*
 * Checks that the X tools exist, starts a program in window mode, waits for its titled window and
 * focuses it, then sends it keys. All steps go through the caller's session, and open_window must
 * succeed before press_keys, which names no window and relies on the focus set there.
 */
#include "testing/xwindow.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "testing/runtest.h"

namespace viewtest {

std::string window_missing(xtest::Session& x) {
    if (!x.ok()) return "Xvfb is not available";
    if (x.run("xdotool version >/dev/null 2>&1") != 0) return "xdotool is missing";
    return {};
}

::testing::AssertionResult open_window(xtest::Session& x, const std::string& dir,
                                       const std::string& program,
                                       const std::vector<std::string>& args,
                                       const std::map<std::string, std::string>& env,
                                       bool noinput) {
    std::map<std::string, std::string> settings = env;
    // Set after copying env, so a caller's own value for this key is overridden.
    settings["BASINKIT_DISPLAY"] = "window";
    bool started;
    if (noinput) {
        // The shell changes directory only for itself, and exec then replaces it with the program,
        // whose input is /dev/null.
        std::string command = "cd '" + dir + "' && exec '" + bktest::bin(program) + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        started = x.start("/bin/sh", {"-c", command + " </dev/null"}, settings);
    } else {
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        started = x.start(bktest::bin(program), args, settings);
        std::filesystem::current_path(here);
    }
    if (!started) return ::testing::AssertionFailure() << program << " did not start";
    const std::string window = x.output("xdotool search --sync --name 'basinkit: " + program + "'");
    if (window.empty()) return ::testing::AssertionFailure() << "no window";
    // The search prints one id per line, so the first match is taken; without a newline, find
    // gives npos and substr keeps the whole string.
    const std::string id = window.substr(0, window.find('\n'));
    if (x.run("xdotool windowfocus --sync " + id) != 0)
        return ::testing::AssertionFailure() << "the window takes no focus";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult press_keys(xtest::Session& x, const std::vector<std::string>& keys,
                                      int pause_ms, const std::string& options) {
    for (const std::string& k : keys) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
        // Options and key are joined without a separator, so non-empty options must end in a
        // space.
        if (x.run("xdotool key " + options + k) != 0)
            return ::testing::AssertionFailure() << "xdotool key " << options << k;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace viewtest
