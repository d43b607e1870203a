// The display adapters the PC can have, one per run (BASINKIT_CARD), and what each offers:
// its graphics mode, colours, pixel aspect and text mode. The graphic programs' library and
// the console programs' library both describe their screens from this one table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pc {

enum class Card { cga, mcga, ega, hercules, vga, none };

struct Adapter {
    Card card;
    std::string_view name;  // as BASINKIT_CARD spells it
    int driver;             // the graphic programs' driver number (CARD); 0 for none
    int graph_mode;         // the mode detection reports for that driver
    int width, height;      // graphics mode in pixels
    int colours;            // 2 or 16
    int xasp, yasp;         // pixel aspect: a pixel is yasp/xasp times as tall as wide
    int cell_w, cell_h;     // text mode character cell (the text screen is 80 x 25 of them)
    bool mono;              // monochrome text attributes (underline, inverse) instead of colours
    int video_adapter;      // adapter code of the console programs' video configuration
    int video_monitor;      // monitor code of the same
};

// The table entry of a card.
const Adapter& adapter_of(Card card);
// The card named by `setting` (BASINKIT_CARD's value; empty means vga). Unknown names give
// nothing valid: `ok` is false and the card is vga.
struct CardChoice {
    Card card;
    bool ok;
};
CardChoice card_from_setting(std::string_view setting);
// The card of this run: BASINKIT_CARD, read once. An unknown name is reported on standard
// error once and the run goes on with vga.
const Adapter& current_adapter();

// Palette values are 6-bit EGA colours (bits r g b R G B from high to low; upper case two
// thirds, lower case one third of full intensity).
using Palette = std::array<uint8_t, 16>;
// The palette a graphics mode starts with (16-colour modes: the standard 16 colours; two-colour
// modes: black and white in entries 0 and 1).
Palette default_palette(int colours);
// The 8-bit red, green and blue of a 6-bit palette value.
struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb rgb_of(uint8_t value);

}  // namespace pc
