// The knot editor's own globals: the mode of the run, the knot codes, the colour table and the
// two files it writes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/dosfile.h"

namespace knotedit {

// 1 for argument "1" (eddy body), 0 for argument "2" (boundary flows).
extern int mode;

// The knot codes of the current data file, knot (i, j) from 0 at i * ny + j (frame::nx and
// frame::ny are the grid's size); 4 marks a knot edited here.
extern std::vector<uint8_t> grid;
uint8_t& code(int i, int j);

// Colour table (colour numbers of the 16-colour palette; without colour, 0 and maxcol).
extern int panelcol;  // fill of the position box and of the flow dialog
extern int watercol;  // water fill, cleared knots, cursor
extern int boundcol;  // boundary lines, frame, marked knots, cursor
extern int markcol;   // marks of the boundary walk
extern int textcol;   // texts of the legend and position boxes

// The marked knot grid file, open from the reading of the current data file to the end, and
// the boundary value file, open from B to the end of the run (or to R).
extern std::unique_ptr<pc::OutFile> centre;
extern std::unique_ptr<pc::OutFile> conflx;

}  // namespace knotedit
