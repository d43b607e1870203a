// The small basin of the run tests, an 8 x 6 grid: a ring of boundary knots (I = 2..7,
// J = 2..5) round eight water knots, three locations, two colour indices, a current drawing
// of one vector before its first border record; and headless runs of bcinput on it.
#pragma once

#include <map>
#include <string>

#include "platform/graphics.h"
#include "testing/runtest.h"

namespace bctest {

bktest::Files fixture();

struct Bc {
    bktest::RunResult result;
    std::string dir;
    pc::Framebuffer snap(const std::string& name) const;
};
// bcinput with `stdin_text` on standard input (the pauses) and `script` for the picture's
// keys, headless on `card`, snapshots in its directory.
Bc run(const bktest::Files& files, const std::string& script, const std::string& stdin_text,
       const std::map<std::string, std::string>& env = {});

// The pixel of world point (x, y) of the picture of an nx-row grid on a screen of
// maxx x maxy with `aspect`, and of knot (I, J) (fractions allowed).
struct Mapping {
    int maxx = 639, maxy = 479;
    float aspect = 0.75f;
    int nx = 8;
    pc::Point knot(float i, float j) const;
    // The centre of the marker of location (I, J).
    pc::Point marker(int i, int j) const { return knot(i + 0.2f, j); }
};

int at(const pc::Framebuffer& fb, pc::Point p);
// Whether the text cell (row, col) of the mode's text grid (cell_w x cell_h) has a lit dot.
bool cell_lit(const pc::Framebuffer& fb, int row, int col, int cell_w = 8, int cell_h = 16);

// The notice and its pause as the console stream shows them in a pipe (a run's output ends
// with one more line end).
extern const char* const notice_transcript;

}  // namespace bctest
