// The inputs of the run: the boundary location list BOUNCON.AUX, the grid mask ZATON.AUX and
// the five colour indices of INDCOL.DAT.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dosfile.h"

namespace bcinput {

constexpr int max_locations = 100;

struct Location {
    int32_t i, j;  // grid coordinates, the list's numbers rounded (halves away from zero)
    float c;       // ppb: the list's placeholder until the typed value replaces it
};

// The first 100 lines, each cut to 79 columns and read by READREALS as I, J, C. A line that
// does not give three numbers (an empty or blank line too), or a coordinate outside
// -128..127, the range of the location's fields, is an error stop naming the line.
std::vector<Location> read_locations(pc::LineSource& src);

// Line 1 NX NY and a real (list-directed), checked against the grid limits and set in the grid
// block; then NX records (80I1) of NY knot codes, codes[GRIDINDEX(I,J)-1]. A short file or
// an unreadable line 1 is an error stop.
std::vector<int32_t> read_grid_mask(pc::LineSource& src);

struct Colours {
    int32_t ibk = 0, itx = 0;  // notice background and text (ITX + 16 blinks)
    int32_t water = 0;         // fill of the water cells
    int32_t fourth = 0;        // read, not used
    int32_t marker = 0;        // location marker
};
// IBK ITX list-directed; when both are read, water 3, fourth 1 and marker 12, then the file
// read again from its start for all five, values missing from it keeping their defaults.
// When IBK ITX cannot both be read, what was read stays and the rest is 0.
Colours read_colour_indices(pc::InFile& src);

}  // namespace bcinput
