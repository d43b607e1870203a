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

namespace isotest {

bktest::Files fixture();
// The files of the example basin's concentration road, and the same after melvas has drawn
// component 0 with its nine default isolines (in `dir`, where melvas ran).
bktest::Files example_files();
bktest::Files example_after_melvas(std::string* dir = nullptr);

// The layout on VGA with the viewer's right room of 24 letters: drawing area, status strip,
// options box.
constexpr int xview = 14, yview = 62, xscreen = 426, yscreen = 355, ydown = 418, xbox = 462;

// Screen pixel of grid point (x, y) in a window from xmin that is `width` grid units wide.
int sx(double x, double xmin = 0, double width = 10);
int sy(double y, double ymin = 0, double width = 10);

// A run of isoview on the headless VGA PC with the input script (no mouse unless `mouse`);
// snapshots land in the run's directory.
struct View {
    bktest::RunResult result;
    std::string dir;
    pc::Framebuffer snap(const std::string& name) const;
    std::string text(const std::string& name) const;  // the text screen of a snapshot
};
View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args = {}, bool mouse = false,
         const std::map<std::string, std::string>& env = {});
// The same run of another graphic program of the build.
View run_program(const std::string& program, const bktest::Files& files, const std::string& script,
                 const std::vector<std::string>& args = {}, bool mouse = false,
                 const std::map<std::string, std::string>& env = {});

// The labels of a text label file as a reader of the test sees them: x, y and the rest of
// the line.
struct TextLabel {
    double x, y;
    std::string text;
};
std::vector<TextLabel> text_labels(const std::string& file);

bool lit(const pc::Framebuffer& fb, int x, int y);
// `text` drawn alone in the 8 x 8 font with its top-left at (x, y): its box in `fb` holds
// exactly its dots (`exact`), or at least them.
::testing::AssertionResult has_text(const pc::Framebuffer& fb, int x, int y,
                                    const std::string& text, bool exact = true);

}  // namespace isotest
