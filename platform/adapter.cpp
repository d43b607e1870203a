/*
 * Chooses the graphics card from the environment, looks up its fixed data in one table, and turns
 * palette values into RGB.
 */
#include "platform/adapter.h"

#include <cstdio>
#include <cstdlib>

namespace pc {

namespace {

// card, name, driver, mode, width, height, colours, xasp, yasp, cell, mono, video codes
constexpr Adapter table[] = {
    {Card::cga, "cga", 1, 4, 640, 200, 2, 10000, 24000, 8, 8, false, 0x02, 0x02},
    {Card::mcga, "mcga", 2, 5, 640, 480, 2, 10000, 10000, 8, 16, false, 0x10, 0x10},
    {Card::ega, "ega", 3, 1, 640, 350, 16, 10000, 13714, 8, 14, false, 0x04, 0x04},
    {Card::hercules, "hercules", 7, 0, 720, 348, 2, 10000, 15517, 9, 14, true, 0x20, 0x01},
    {Card::vga, "vga", 9, 2, 640, 480, 16, 10000, 10000, 8, 16, false, 0x08, 0x10},
    {Card::none, "none", 0, 0, 640, 480, 16, 10000, 10000, 8, 16, false, 0x00, 0x00},
};

}  // namespace

const Adapter& adapter_of(Card card) {
    for (const Adapter& a : table)
        if (a.card == card) return a;
    // Index 4 is the vga row, so this fallback depends on the table's order.
    return table[4];
}

CardChoice card_from_setting(std::string_view setting) {
    if (setting.empty()) return {Card::vga, true};
    for (const Adapter& a : table)
        if (a.name == setting) return {a.card, true};
    return {Card::vga, false};
}

const Adapter& current_adapter() {
    // The static initialiser runs once: the warning prints at most once, and later changes to the
    // variable have no effect.
    static const Adapter& a = []() -> const Adapter& {
        const char* s = std::getenv("BASINKIT_CARD");
        CardChoice c = card_from_setting(s ? s : "");
        // Only a non-empty unknown name clears ok, so s is not null when printed.
        if (!c.ok)
            std::fprintf(stderr,
                         "BASINKIT_CARD=%s is not a card (cga, mcga, ega, hercules, vga, "
                         "none); using vga\n",
                         s);
        return adapter_of(c.card);
    }();
    return a;
}

Palette default_palette(int colours) {
    if (colours <= 2) return {0, 63};
    return {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}

Rgb rgb_of(uint8_t v) {
    auto level = [v](int hi, int lo) {
        // Bit hi weighs 2 and bit lo weighs 1, giving 0, 85, 170 or 255: v = 20 has bits 4 and 2
        // set, so red is 170, green 85 and blue 0.
        return static_cast<uint8_t>(85 * (((v >> hi) & 1) * 2 + ((v >> lo) & 1)));
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

}  // namespace pc
