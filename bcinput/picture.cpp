/*
 * Draws the basin from its knot codes and blinks a marker on it, scaling grid units by the cell
 * size before they reach the screen. basin_picture works in a fixed order: outline, water fill,
 * frames, then the current vectors streamed from the file by read_current_drawing through a
 * callback. The fill needs the closed outline already on the screen, and the vectors come after it
 * so that it does not paint over them.
 */
#include "bcinput/picture.h"

#include <algorithm>

#include "bcinput/delay.h"
#include "bcinput/world.h"
#include "common/grid/grid.h"
#include "common/records/format.h"
#include "common/records/numtext.h"
#include "platform/dosfile.h"
#include "platform/video.h"

namespace bcinput {

namespace {

constexpr int max_records = 10000;

int32_t& code(std::vector<int32_t>& codes, int32_t i, int32_t j) {
    return codes[static_cast<size_t>(grid::GRIDINDEX(i, j) - 1)];
}

// The current drawing's vectors, each from its foot to its tip.
bool current_drawing(bool colour_mode) {
    auto src = pc::InFile::open("CRTEZ.AUX");
    if (!src) return false;
    pc::video::set_colour(colour_mode ? 1 : 15);
    const float cw = cell_width(), ch = cell_height;
    read_current_drawing(*src, [&](float x1, float y1, float x2, float y2) {
        // The drawing counts from 0 and the knots from 1, hence the + 1: a foot at (2, 3) lands on
        // knot (3, 4).
        WLINE((x1 + 1) * cw, (y1 + 1) * ch, (x2 + 1) * cw, (y2 + 1) * ch);
    });
    return true;
}

}  // namespace

void read_current_drawing(pc::InFile& src,
                          const std::function<void(float, float, float, float)>& vector) {
    if (!src.next()) rt::detail::stop_at_end(src);
    const rt::Format record("(4F7.2,I2)");
    record.read(src, 5);
    for (int n = 0; n < max_records && !src.at_end(); ++n) {
        const std::vector<rt::Item> r = record.read(src, 5);
        if (std::get<int32_t>(r[4]) == 0) break;
        auto v = [&](int k) { return std::get<float>(r[static_cast<size_t>(k)]); };
        vector(v(0), v(1), v(2), v(3));
    }
}

bool basin_picture(std::vector<int32_t>& codes, const PictureColours& pc) {
    using grid::NX, grid::NY;
    pc::video::set_colour(pc.outline);
    for (int32_t& c : codes) c = std::min(c, 2);
    const float cw = cell_width(), ch = cell_height;
    for (int32_t i = 2; i <= NX - 1; ++i) {
        for (int32_t j = 2; j <= NY - 1; ++j) {
            if (code(codes, i, j) != 2) continue;
            if (code(codes, i + 1, j) == 2) WLINE(i * cw, j * ch, (i + 1) * cw, j * ch);
            if (code(codes, i, j + 1) == 2) WLINE(i * cw, j * ch, i * cw, (j + 1) * ch);
        }
    }
    if (pc.colour_mode) {
        for (int32_t i = 1; i <= NX; ++i) {
            for (int32_t j = 1; j <= NY; ++j) {
                if (code(codes, i, j) != 1) continue;
                pc::video::set_colour(pc.water);
                pc::video::flood_fill(WXTOSX(i * cw), WYTOSY(j * ch), pc.outline);
            }
        }
    }
    // The frames take whatever colour was set last: the water colour once a knot has been filled,
    // otherwise the outline's.
    WRECT(cw, ch, NX * cw, (NY + 1) * ch);
    WRECT(cw, (NY + 2) * ch, NX * cw, (NY + 6) * ch);
    return current_drawing(pc.colour_mode);
}

void location_marker(int32_t i, int32_t j, const PictureColours& pc) {
    const float cw = cell_width(), ch = cell_height;
    const int x1 = WXTOSX((i - 0.65f) * cw), y1 = WYTOSY((j - 1) * ch);
    const int x2 = WXTOSX((i + 1.05f) * cw), y2 = WYTOSY((j + 1) * ch);
    pc::video::set_fill_mask(nullptr);
    // Odd steps are lit and even ones dark, so the count must stay odd for the marker to end lit.
    // A dark step paints colour 0 and does not bring back the picture beneath.
    for (int s = 1; s <= 11; ++s) {
        pc::video::set_colour(s % 2 == 1 ? (pc.colour_mode ? pc.marker : pc.itx) : 0);
        pc::video::ellipse(true, x1, y1, x2, y2);
        DELAY(10, 0);
    }
    pc::video::set_fill_mask(nullptr);
}

}  // namespace bcinput
