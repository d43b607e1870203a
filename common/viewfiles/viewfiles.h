// The exchange files that the viewers read by free-format scanning: the head of a segment
// drawing file and its segments, the natural border file, the position list file and the text
// label file. Every reader takes records until the end of the file or the first record that
// does not scan, so a damaged file ends its part early and never loops.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dosfile.h"

namespace viewfiles {

// A segment from (x1, y1) to (x2, y2) in grid units, with its code (natural border: the
// number read and ignored).
struct Segment {
    double x1, y1, x2, y2;
    long code;
};

struct Extent {
    double left, bottom, right, top;
};
// Whether a picture can be scaled to the extent: a positive, finite width and a finite height.
bool haswidth(const Extent& e);

// Line 1 of a segment drawing, blanks trimmed at both ends (at most 81 characters of it are
// kept), and the first four numbers after it, in free format, as the extent.
struct DrawingHead {
    std::string title;
    std::optional<Extent> extent;
};
DrawingHead read_head(pc::LineSource& src);

// The head of the velocity form of the drawing: as read_head, and after the extent the
// velocity V (cm/s) and the length L (grid units) that a vector of V has at scaling 1.
struct VelocityHead : DrawingHead {
    std::optional<double> v, l;
};
VelocityHead read_velocity_head(pc::LineSource& src);

// The size and grid step (b - a) / (nx - 1) of a grid file's first line; nothing when the size
// is beyond the viewers' limits (nx 2 or more, ny 1 to 80, nx * ny at most 5000) or the step
// is not finite.
struct GridSize {
    int nx = 0, ny = 0;
    double step = 0;
};
std::optional<GridSize> gridsize(long nx, long ny, double a, double b);

// The knot code grid of a grid file, from the scan's place on: nx rows of ny characters,
// each taken minus "0" as the code of knot (i, j) at i * ny + j, the white space after each row
// skipped. The knots after an early end of the file are 0 (land).
class Scan;
std::vector<uint8_t> read_codes(Scan& s, int nx, int ny);

// The segments of a drawing: lines 1 and 2 skipped whole, then records x1 y1 x2 y2 code.
std::vector<Segment> read_segments(pc::LineSource& src);

// The natural border file: records x1 y1 x2 y2 n from the first line on.
std::vector<Segment> read_border(pc::LineSource& src);

struct Position {
    double x, y;
};
// A position list file: line 1 skipped whole, then pairs x y, any number to a line.
std::vector<Position> read_positions(pc::LineSource& src);

// A text label: its top-left corner (x, y) in grid units and its text.
struct TextLabel {
    double x, y;
    std::string text;
};
// The text label file: x and y, the blanks after them, then the text to the end of the line,
// at most 80 characters of it (the rest of a longer line is passed over). A line whose text is
// empty is no label.
std::vector<TextLabel> read_text_labels(pc::LineSource& src);

}  // namespace viewfiles
