// Bitmap fonts of the PC in code page 437: 8 x 8 (graphics text and CGA text), 8 x 14 (EGA and
// Hercules text) and 8 x 16 (VGA and MCGA text). The glyphs are generated at build time from
// the installed console fonts.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace pc {

struct Font {
    int height;           // rows per glyph; every glyph is 8 dots wide
    const uint8_t* rows;  // 256 glyphs of `height` bytes, top row first, bit 7 leftmost
    const uint8_t* glyph(uint8_t ch) const { return rows + ch * height; }
};

const Font& font_8x8();
const Font& font_8x14();
const Font& font_8x16();
// Row y of a character cell as dots, dot x in bit 15 - x (dots from 15 on are dot 15's); a
// cell may be 9 dots wide, and its columns after the eighth repeat the eighth for the line
// characters C0h..DFh, so that frames join up.
inline uint16_t cell_row(const Font& f, uint8_t ch, int y) {
    if (y >= f.height) return 0;
    const uint8_t bits = f.glyph(ch)[y];
    const bool line = ch >= 0xC0 && ch <= 0xDF && (bits & 1);
    return static_cast<uint16_t>(bits << 8 | (line ? 0xFF : 0));
}
inline bool cell_dot_of_row(uint16_t row, int x) {
    return row & (0x8000 >> (x < 15 ? x : 15));
}
// Eight dots of a glyph row (bit 7 leftmost) as eight pixel masks, leftmost first: FFh where
// the dot is set.
inline constexpr auto dot_masks = [] {
    std::array<std::array<uint8_t, 8>, 256> t{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k) t[bits][k] = (bits & (0x80 >> k)) ? 0xFF : 0;
    return t;
}();
// The eight dots as eight pixels from `out` on: colour `on` where a dot is set, `off` where not.
inline void put_eight_dots(uint8_t* out, uint8_t bits, uint8_t on, uint8_t off) {
    uint64_t mask;
    std::memcpy(&mask, dot_masks[bits].data(), 8);
    const uint64_t pixels =
        (mask & (0x0101010101010101ull * on)) | (~mask & (0x0101010101010101ull * off));
    std::memcpy(out, &pixels, 8);
}
// Whether dot (x, y) of a character cell is set.
inline bool cell_dot(const Font& f, uint8_t ch, int x, int y) {
    return cell_dot_of_row(cell_row(f, ch, y), x);
}

// The text-mode font whose glyphs are `height` rows high (8, 14 or 16).
const Font& font_for_height(int height);

}  // namespace pc
