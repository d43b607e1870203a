// The cells of the grid as filled squares: one square in the class of its corners, or 4 x 4
// or 3 x 3 smaller squares where the class changes across the cell, each in the class that
// the bilinear surface through the corner values gives.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "classpoly/knots.h"
#include "common/records/progress.h"

namespace melvok {

class Drawing;

struct Vertex {
    float x, y;
    bool operator==(const Vertex&) const = default;
};

struct Polygon {
    int32_t cls;
    std::array<Vertex, 4> v;
    bool operator==(const Polygon&) const = default;
};

// The corners of a cell in their round: 1 = (I,J), 2 = (I+1,J), 3 = (I+1,J+1), 4 = (I,J+1),
// held at indices 0..3; the values and the knot classes (-1 for an excluded corner).
struct Corners {
    std::array<float, 4> c;
    std::array<int32_t, 4> k;
};

// The squares of one cell: none, 1, 9 or 16, in the order of the file.
struct CellSquares {
    std::array<Polygon, 16> p;
    int n = 0;
    const Polygon* begin() const { return p.data(); }
    const Polygon* end() const { return p.data() + n; }
};

// The squares of cell (I,J), whose four corners lie in the domain. Excluded corners take
// values from the others for this cell only; a cell of four excluded corners gives none.
CellSquares cell_squares(int32_t i, int32_t j, Corners corners, std::span<const float> limits);

// The progress line of the run, kept for the whole run: " please wait", a blank and 0 to 5
// dots from character 14.
inline rt::ProgressLine please_wait() {
    return rt::ProgressLine(" please wait      ", 14);
}

// Every cell in file order, I outer and J inner, into the drawing; the progress line once
// per row I before its cells, with I mod 6 dots.
void cell_polygons(const Knots& k, std::span<const float> field, std::span<const float> limits,
                   Drawing& out, rt::ProgressLine& progress);

}  // namespace melvok
