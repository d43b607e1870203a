// The text screen drawn as pixels: each cell's glyph in the adapter's text font, in the colours
// of its attribute (on a monochrome adapter: normal, bright, underlined or inverse).
#pragma once

#include "platform/adapter.h"
#include "platform/graphics.h"
#include "platform/textcells.h"

namespace pc {

// Draws `cells` into `out` (resized to 80 x 25 cells of the adapter's cell size; palette the
// 16 standard colours). With `blink_visible` false, blinking cells show only their background.
// The result tells whether any cell blinks.
bool render_text(const TextCells& cells, const Adapter& a, bool blink_visible, Framebuffer& out);

}  // namespace pc
