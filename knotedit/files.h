// The files of the knot editor: the head and knot code grid of the current data file
// ADJUST.AUX, the marked knot grid file CENTRE.AUX and the records of the boundary value file
// CONFLX.AUX.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dosfile.h"

namespace knotedit {

// Lines 1 and 2 as read (cut to 80 characters, the width a record of the file has), the grid
// size from the first two integers of line 1, and the knot codes, knot (i, j) from 0 at
// i * ny + j. The station and flow-point records after the grid are not read.
struct Adjust {
    std::string line1, line2;
    int nx = 0, ny = 0;
    std::vector<uint8_t> codes;
};

// Nothing when the head is missing, the size is beyond the grid limits (2 <= NX, 1 <= NY <= 80,
// NX * NY <= 5000) or a row of the grid does not hold exactly NY digits.
std::optional<Adjust> read_adjust(pc::LineSource& src);

// A record of the boundary value file: I and J from 1 and the value, "%4d%4d%11.4E".
std::string flowrecord(int i, int j, double value);

// The steps of the run: the current data file read (its errors end the run) and CENTRE.AUX
// started with its two head lines; the edited grid written to CENTRE.AUX; both files closed,
// a failed write ending the run.
void readadjust();
void writecentre();
void closefiles();

}  // namespace knotedit
