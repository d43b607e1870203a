// The small basin of the viewer's run tests, an 11 x 5 grid whose drawing spans 0..10 by 0..4
// with V = 10 cm/s to L = 1 grid unit: two vectors, the numeric border round it, a natural
// border segment, one measuring station on the picture, two text labels, the velocity grid
// (vx = I + J/10, vy = -J), a domain turned by a quarter and six stations in the current data;
// and the screen positions of the VGA layout with the viewer's right room of 25 letters.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "testing/runtest.h"
#include "testing/viewtest.h"

namespace curtest {

using viewtest::has_text;
using viewtest::lit;

bktest::Files fixture();
using viewtest::write_files;

constexpr int xview = 10, yview = 62, xscreen = 426, yscreen = 355, ydown = 418;
// The options box's left edge, and the first row of the status strip's text.
constexpr int xbox = 458, ystrip = ydown + 4 + 1;

// Screen pixel of grid point (x, y) in a window from (0, 0) that is 10 grid units wide.
int sx(double x);
int sy(double y);
// The column where the status line starts `text`, centred in the whole strip.
int statusx(const std::string& text);

// A run of curview on the headless VGA PC with the input script (no mouse unless `mouse`);
// snapshots land in the run's directory.
using viewtest::View;
View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args = {}, bool mouse = false,
         const std::map<std::string, std::string>& env = {});

}  // namespace curtest
