/*
 * Turns text cells into palette indices, cell by cell and glyph row by glyph row: the attribute
 * gives a pair of colours, the font a row of dots, and each dot picks one of the pair. Nothing is
 * kept between calls, so the caller supplies the blink phase.
 */
#include "platform/textrender.h"

#include "platform/font.h"

namespace pc {

namespace {

struct Colours {
    uint8_t fg, bg;
    bool underline;
};

// Bit 7 is left out of the background, as it means blink: 0x9E gives 14 on 1.
Colours colours_of(uint8_t attr, bool mono) {
    uint8_t fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    if (!mono) return {fg, bg, false};
    // A monochrome adapter knows normal, bright, underlined, inverse and blank.
    bool bright = attr & 0x08;
    // The mask drops blink and bright, so 0x70, 0x78 and 0xF0 are all inverse.
    if ((attr & 0x77) == 0x70) return {0, 7, false};
    if ((attr & 0x77) == 0x00) return {0, 0, false};
    return {static_cast<uint8_t>(bright ? 15 : 7), 0, (attr & 0x07) == 0x01};
}

}  // namespace

bool render_text(const TextCells& cells, const Adapter& a, bool blink_visible, Framebuffer& out) {
    const Font& font = font_for_height(a.cell_h);
    out.width = TextCells::cols * a.cell_w;
    out.height = TextCells::rows * a.cell_h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);  // every pixel drawn below
    out.palette = default_palette(16);
    bool blinks = false;
    for (int row = 1; row <= TextCells::rows; ++row)
        for (int col = 1; col <= TextCells::cols; ++col) {
            const Cell& c = cells.at(col, row);
            Colours k = colours_of(c.attr, a.mono);
            bool blink = c.attr & 0x80;
            // Counted in the hidden phase too, so the result does not depend on `blink_visible`.
            blinks |= blink;
            bool show = !blink || blink_visible;
            int x0 = (col - 1) * a.cell_w, y0 = (row - 1) * a.cell_h;
            for (int y = 0; y < a.cell_h; ++y) {
                uint16_t dots = cell_row(font, c.ch, y);
                if (k.underline && y == a.cell_h - 1) dots = 0xFFFF;
                // After the underline, so that the line blinks with its glyph.
                if (!show) dots = 0;
                // A text cell is 8 or 9 dots wide: the glyph's eight, then the ninth.
                uint8_t* const px = &out.at(x0, y0 + y);
                put_eight_dots(px, static_cast<uint8_t>(dots >> 8), k.fg, k.bg);
                for (int x = 8; x < a.cell_w; ++x) px[x] = cell_dot_of_row(dots, x) ? k.fg : k.bg;
            }
        }
    return blinks;
}

}  // namespace pc
