// The small picture of the class picture's run tests: extent 0 0 6 3 with three class squares
// of two units side by side, a square of class 12 (drawn as the top class), a line and an
// open outline of class 0; two class limits and the legend title "Salt (ppb):". The screen
// positions of the VGA and CGA layouts, and a run of kadris on the headless PC.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "testing/runtest.h"
#include "testing/viewtest.h"

namespace kadtest {

using viewtest::has_text;
using viewtest::lit;
using viewtest::View;

// A polygon record as melvok writes it: class and count in I2, then the vertices in F7.2.
std::string record(int cls, const std::vector<std::pair<double, double>>& vertices);
bktest::Files fixture();

// The drawing area and legend of a layout, and the screen pixel of a point of the fixture's
// window (0 to 6 grid units across).
struct Layout {
    int xview, yview, xscreen, yscreen, ydown;
    double aspect;
    int stackbottom, yline;  // lower edge of the legend's boxes, height of a box
    int sx(double x) const;
    int sy(double y) const;
    // The legend's left edge and the lower edge of its top box with `ncol` limits.
    int legendx() const { return xview + xscreen + 2 + 20 + 6; }
    int legendy(int ncol) const { return stackbottom - ncol * yline; }
};
constexpr Layout vga{14, 62, 426, 355, 418, 1.0, 406, 16};
constexpr Layout cga{14, 26, 426, 147, 174, 2.4, 174, 10};
constexpr Layout hercules{28, 45, 479, 257, 303, 1.5517, 291, 16};

// kadris on the headless PC (VGA unless `env` names another card) with the input script.
View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args = {},
         const std::map<std::string, std::string>& env = {});

// Whether every pixel of the box (screen coordinates, inclusive) is the pattern's dot in
// `colour` or the background, anchored to the screen.
::testing::AssertionResult patterned(const pc::Framebuffer& fb, int left, int top, int right,
                                     int bottom, const pc::Pattern& p, int colour);

}  // namespace kadtest
