/*
 * Picks a graphics mode by the adapter, keeps its size and scale in the shared `screen` block and
 * maps world coordinates to pixels through it. SETGRAPHMODE must succeed and set_world must run
 * before anything is mapped or drawn, because the mapping divides by XW and YW, which are 0 until
 * then. Lines and rectangles pass both their corners through the same two mapping functions.
 */
#include "bcinput/world.h"

#include "common/records/console.h"
#include "platform/graphics.h"
#include "platform/video.h"

namespace bcinput {

Screen screen;

int VIDEOADAPTER() {
    return pc::video::config().adapter;
}

int SETGRAPHMODE() {
    const pc::video::Config c = pc::video::config();
    int mode = 0;
    float aspect = 0;
    switch (c.adapter) {
        case 0x04:
        case 0x44:
            mode =
                c.monitor == pc::video::mono_monitor ? pc::video::ega_mono : pc::video::ega_colour;
            aspect = 0.775f;
            break;
        case 0x08:
        case 0x10:
        case 0x48:
            mode = pc::video::vga_colour;
            aspect = 0.75f;
            break;
        case 0x20:
            mode = pc::video::hercules_mono;
            aspect = 0.75f;
            break;
        default:
            return 0;
    }
    const int result = pc::video::set_mode(mode);
    if (result == 0) return 0;
    screen.ASPECT = aspect;
    // Read again because the pixel counts belong to the mode just set.
    const pc::video::Config now = pc::video::config();
    screen.MAXX = static_cast<int16_t>(now.xpixels - 1);
    screen.MAXY = static_cast<int16_t>(now.ypixels - 1);
    return result;
}

void TEXTMODE() {
    pc::video::set_mode(pc::video::start_mode);
    rt::con::set_background_colour(0);
    rt::con::set_text_colour(7);
    rt::con::clear_screen();
}

void set_world(int32_t nx) {
    screen.YW = static_cast<float>(nx + 3) * 0.8f;
    screen.XW = screen.YW;
}

float cell_width() {
    return screen.ASPECT * 0.8f;
}

int WXTOSX(float x) {
    const float scale = static_cast<float>(screen.MAXX) / screen.XW;
    return pc::pixel_of(x * scale + 0.5f);
}

int WYTOSY(float y) {
    const float scale = static_cast<float>(screen.MAXY) / screen.YW;
    // World y runs upwards and pixel rows downwards, hence YW - y. With MAXY = 479, y = 0 gives
    // 478.5 and so row 478.
    return pc::pixel_of((screen.YW - y) * scale - 0.5f);
}

void WLINE(float x1, float y1, float x2, float y2) {
    pc::video::move_to(WXTOSX(x1), WYTOSY(y1));
    pc::video::line_to(WXTOSX(x2), WYTOSY(y2));
}

void WRECT(float x1, float y1, float x2, float y2) {
    pc::video::rectangle(false, WXTOSX(x1), WYTOSY(y1), WXTOSX(x2), WYTOSY(y2));
}

}  // namespace bcinput
