// The small basin of the knot editor's run tests: a 12 x 6 knot grid, water at J = 3 and 4
// for I = 3..10 inside a ring of boundary knots, with one station record after the grid; runs
// of knotedit on the headless VGA PC with an input script; and the screen positions of its
// layout.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "testing/runtest.h"
#include "testing/viewtest.h"

namespace knottest {

// Text on the screen: `text` alone in the 8 x 8 font with its top-left at (x, y).
using viewtest::has_text;

// The rows of the grid, row I at index I - 1, as in the file.
std::vector<std::string> rows();
// ADJUST.AUX with these rows (LF line ends; the reader takes either).
std::string adjust(const std::vector<std::string>& grid = rows());
// A knot (I, J from 1) given a code.
struct Knot {
    int i, j;
    char code;
};
std::vector<std::string> with(std::vector<std::string> grid, const std::vector<Knot>& knots);
// The CENTRE.AUX that a run over `grid` writes: lines 1 and 2 of the current data file and
// the grid, CR LF.
std::string centre(const std::vector<std::string>& grid);

struct Edit : viewtest::View {
    std::string file(const std::string& name) const;  // empty when the run left none
    bool has(const std::string& name) const { return result.files.count(name) != 0; }
};
// knotedit with `args` over `files` (by default the fixture's ADJUST.AUX) and the script;
// without a mouse unless `mouse`.
Edit run(const std::vector<std::string>& args, const std::string& script,
         const bktest::Files& files = {{"ADJUST.AUX", adjust()}}, bool mouse = false,
         const std::map<std::string, std::string>& env = {});

// The layout on VGA with the right room of 25 letters.
constexpr int xview = 10, yview = 62, xscreen = 426, yscreen = 355;
constexpr int posx = 494, posy = 398;  // the text of the position box
// Screen pixel of knot (I, J) from 1 on a grid of `nx` knot columns.
int kx(int i, int nx = 12);
int ky(int j, int nx = 12);

}  // namespace knottest
