// The window tests of the graphic programs: a program of the build in a real window on a
// private X server, focused, and driven with real key events by xdotool.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/tests/xsession.h"

namespace viewtest {

// Why a window test cannot run here (Xvfb or xdotool missing); empty when it can.
std::string window_missing(xtest::Session& x);

// Starts `program` of the build in `dir` with `args` as a window (`env` adds settings) and
// gives the window "basinkit: <program>" the focus. `noinput`: standard input is at its end.
::testing::AssertionResult open_window(xtest::Session& x, const std::string& dir,
                                       const std::string& program,
                                       const std::vector<std::string>& args = {},
                                       const std::map<std::string, std::string>& env = {},
                                       bool noinput = false);

// Each entry after a pause of `pause_ms`, as one xdotool key command with `options`; fails at
// the first that xdotool does not take.
::testing::AssertionResult press_keys(xtest::Session& x, const std::vector<std::string>& keys,
                                      int pause_ms, const std::string& options = "");

}  // namespace viewtest
