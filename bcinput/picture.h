// The basin picture (outline of the boundary knots, water fill, two frames, the lines of the
// current drawing CRTEZ.AUX) and the blinking location marker.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/dosfile.h"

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

// The current drawing CRTEZ.AUX: line 1 (the title, not used), line 2 in (4F7.2,I2) (not used),
// then at most 10000 records x1 y1 x2 y2 code in (4F7.2,I2) up to the end of the file or the
// first record of code 0, each handed to `vector` in grid units. A file without its first two
// lines or a record that cannot be read is an error stop.
void read_current_drawing(pc::InFile& src,
                          const std::function<void(float, float, float, float)>& vector);

// Blinks the marker of knot (I, J): six times lit, five times dark, a tenth of a second each,
// and leaves it lit.
void location_marker(int32_t i, int32_t j, const PictureColours& pc);

}  // namespace bcinput
