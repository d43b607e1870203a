// The small basin of the viewer's run tests, an 11 x 5 grid: the outline, isolines 1 to 3
// (upright lines at x = 2, 5 and 8), the excluded outline (a square about (4, 2)), labels for
// isolines 1 and 3, four isoline values, the legend title "Salt.", a natural border segment,
// one measuring point and text labels; and the screen positions of the VGA layout.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "testing/runtest.h"
#include "testing/viewtest.h"

namespace isotest {

bktest::Files fixture();
using viewtest::example_after_melvas;
using viewtest::example_files;

// The layout on VGA with the viewer's right room of 24 letters: drawing area, status strip,
// options box.
constexpr int xview = 14, yview = 62, xscreen = 426, yscreen = 355, ydown = 418, xbox = 462;

// Screen pixel of grid point (x, y) in a window from xmin that is `width` grid units wide.
int sx(double x, double xmin = 0, double width = 10);
int sy(double y, double ymin = 0, double width = 10);

// A run of isoview on the headless VGA PC with the input script (no mouse unless `mouse`);
// snapshots land in the run's directory.
using viewtest::View;
View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args = {}, bool mouse = false,
         const std::map<std::string, std::string>& env = {});

using viewtest::has_text;
using viewtest::lit;
using viewtest::text_labels;
using viewtest::TextLabel;

}  // namespace isotest
