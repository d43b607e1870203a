/*
 * Wraps the generated glyph tables in Font objects, each built on the first call and shared by
 * reference afterwards.
 */
#include "platform/font.h"

namespace pc {

// Generated at build time (fonts/fontgen.cpp).
extern const uint8_t glyphs_8x8[256 * 8];
extern const uint8_t glyphs_8x14[256 * 14];
extern const uint8_t glyphs_8x16[256 * 16];

const Font& font_8x8() {
    static const Font f{8, glyphs_8x8};
    return f;
}

const Font& font_8x14() {
    static const Font f{14, glyphs_8x14};
    return f;
}

const Font& font_8x16() {
    static const Font f{16, glyphs_8x16};
    return f;
}

// Rounds up to the next font: 10 gives 8 x 14, 15 or more 8 x 16.
const Font& font_for_height(int height) {
    if (height <= 8) return font_8x8();
    if (height <= 14) return font_8x14();
    return font_8x16();
}

}  // namespace pc
