// The basin picture (outline of the boundary knots, water fill, two frames, the lines of the
// current drawing CRTEZ.AUX) and the blinking location marker.
#pragma once

#include <cstdint>
#include <vector>

namespace bcinput {

struct PictureColours {
    bool colour_mode;
    int32_t outline;  // the drawing colour of the mode just set; the water fill stops at it
    int32_t water, marker, itx;
};

// Draws the whole picture on the current graphics screen; codes above 2 become 2 in `codes`
// (codes[GRIDINDEX(I,J)-1]). False when CRTEZ.AUX cannot be opened (the rest drawn); a
// drawing without its first two lines, or a record that cannot be read, is an error stop.
bool basin_picture(std::vector<int32_t>& codes, const PictureColours& pc);

// Blinks the marker of knot (I, J): six times lit, five times dark, a tenth of a second each,
// and leaves it lit.
void location_marker(int32_t i, int32_t j, const PictureColours& pc);

}  // namespace bcinput
