/*
 * Paints the text screen into a framebuffer in a single pass over the cells. The attribute of a
 * cell is split once into a foreground, a background and an underline flag, and every dot of the
 * cell then takes one of the two colours. No state is kept between calls, so the caller supplies
 * the blink phase.
 */
#include "platform/textrender.h"

#include "platform/font.h"

namespace pc {

namespace {

struct Colours {
    uint8_t fg, bg;
    bool underline;
};

Colours colours_of(uint8_t attr, bool mono) {
    uint8_t fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    if (!mono) return {fg, bg, false};
    // A monochrome adapter knows normal, bright, underlined, inverse and blank.
    bool bright = attr & 0x08;
    // The mask 0x77 drops the bright and blink bits, so 0x78 and 0xF0 also count as inverse.
    if ((attr & 0x77) == 0x70) return {0, 7, false};
    if ((attr & 0x77) == 0x00) return {0, 0, false};
    return {static_cast<uint8_t>(bright ? 15 : 7), 0, (attr & 0x07) == 0x01};
}

}  // namespace

bool render_text(const TextCells& cells, const Adapter& a, bool blink_visible, Framebuffer& out) {
    const Font& font = font_for_height(a.cell_h);
    out.width = TextCells::cols * a.cell_w;
    out.height = TextCells::rows * a.cell_h;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    out.palette = default_palette(16);
    bool blinks = false;
    for (int row = 1; row <= TextCells::rows; ++row)
        for (int col = 1; col <= TextCells::cols; ++col) {
            const Cell& c = cells.at(col, row);
            Colours k = colours_of(c.attr, a.mono);
            bool blink = c.attr & 0x80;
            blinks |= blink;
            bool show = !blink || blink_visible;
            int x0 = (col - 1) * a.cell_w, y0 = (row - 1) * a.cell_h;
            for (int y = 0; y < a.cell_h; ++y)
                for (int x = 0; x < a.cell_w; ++x) {
                    // The underline counts as part of the glyph, so it blinks with it.
                    bool on = cell_dot(font, c.ch, x, y) || (k.underline && y == a.cell_h - 1);
                    out.at(x0 + x, y0 + y) = (on && show) ? k.fg : k.bg;
                }
        }
    return blinks;
}

}  // namespace pc
