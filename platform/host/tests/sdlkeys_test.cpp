// The window's keys: SDL key codes and modifiers as the BIOS keyboard reports them.
#include "platform/host/sdlkeys.h"

#include <gtest/gtest.h>

namespace {

// Each row runs through press_from_sdl() and then bios_key(), so a failure can come from either
// step and the message names only the row. Ctrl+C, for example, ends as 'c' & 0x1F = 3 with scan
// code 46, and Alt+1 as character 0 with 2 + 118 = 120.
TEST(WindowKeys, SdlKeysAsBiosKeys) {
    struct Case {
        const char* what;
        SDL_Keycode sym;
        uint16_t mod;
        // The shift value is compared whole, so a row must list the lock bits as well as the held
        // keys, and must tell left Shift from right.
        int ch, scan, shift;
    } cases[] = {
        {"a", SDLK_a, KMOD_NONE, 'a', 30, 0},
        {"Shift+B", SDLK_b, KMOD_LSHIFT, 'B', 48, pc::shift_left},
        {"right Shift+b", SDLK_b, KMOD_RSHIFT, 'B', 48, pc::shift_right},
        {"Caps Lock z", SDLK_z, KMOD_CAPS, 'Z', 44, pc::shift_caps},
        {"c", SDLK_c, KMOD_NONE, 'c', 46, 0},
        {"Ctrl+C", SDLK_c, KMOD_LCTRL, 3, 46, pc::shift_ctrl},
        {"1", SDLK_1, KMOD_NONE, '1', 2, 0},
        {"0", SDLK_0, KMOD_NONE, '0', 11, 0},
        {"Shift+1", SDLK_1, KMOD_LSHIFT, '!', 2, pc::shift_left},
        {"point", SDLK_PERIOD, KMOD_NONE, '.', 52, 0},
        {"minus", SDLK_MINUS, KMOD_NONE, '-', 12, 0},
        {"space", SDLK_SPACE, KMOD_NONE, ' ', 57, 0},
        {"Enter", SDLK_RETURN, KMOD_NONE, 13, 28, 0},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, 13, 28, 0},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, 8, 14, 0},
        {"Esc", SDLK_ESCAPE, KMOD_NONE, 27, 1, 0},
        {"Tab", SDLK_TAB, KMOD_NONE, 9, 15, 0},
        {"Home", SDLK_HOME, KMOD_NONE, 0, 71, 0},
        {"Up", SDLK_UP, KMOD_NONE, 0, 72, 0},
        {"PgUp", SDLK_PAGEUP, KMOD_NONE, 0, 73, 0},
        {"Left", SDLK_LEFT, KMOD_NONE, 0, 75, 0},
        {"Right", SDLK_RIGHT, KMOD_NONE, 0, 77, 0},
        {"End", SDLK_END, KMOD_NONE, 0, 79, 0},
        {"Down", SDLK_DOWN, KMOD_NONE, 0, 80, 0},
        {"PgDn", SDLK_PAGEDOWN, KMOD_NONE, 0, 81, 0},
        {"Ins", SDLK_INSERT, KMOD_NONE, 0, 82, 0},
        {"Del", SDLK_DELETE, KMOD_NONE, 0, 83, 0},
        {"keypad 7 without Num Lock", SDLK_KP_7, KMOD_NONE, 0, 71, 0},
        {"keypad 3 without Num Lock", SDLK_KP_3, KMOD_NONE, 0, 81, 0},
        {"keypad 8 with Num Lock", SDLK_KP_8, KMOD_NUM, '8', 72, pc::shift_num},
        {"keypad point with Num Lock", SDLK_KP_PERIOD, KMOD_NUM, '.', 83, pc::shift_num},
        {"keypad plus", SDLK_KP_PLUS, KMOD_NONE, '+', 78, 0},
        {"F1", SDLK_F1, KMOD_NONE, 0, 59, 0},
        {"F10", SDLK_F10, KMOD_NONE, 0, 68, 0},
        {"Alt+I", SDLK_i, KMOD_LALT, 0, 23, pc::shift_alt},
        {"Alt+Enter", SDLK_RETURN, KMOD_LALT, 0, 28, pc::shift_alt},
        {"Alt+1", SDLK_1, KMOD_LALT, 0, 120, pc::shift_alt},
        {"Ctrl+Left", SDLK_LEFT, KMOD_LCTRL, 0, 115, pc::shift_ctrl},
    };
    for (const Case& c : cases) {
        auto p = pc::press_from_sdl(c.sym, c.mod);
        // ASSERT rather than EXPECT, because the next line dereferences the result; a failure here
        // ends the test and skips the remaining rows.
        ASSERT_TRUE(p) << c.what;
        auto k = pc::bios_key(*p);
        ASSERT_TRUE(k) << c.what;
        // These three go on after a mismatch, so one run shows every wrong part of a key.
        EXPECT_EQ(k->ch, c.ch) << c.what;
        EXPECT_EQ(k->scan, c.scan) << c.what;
        EXPECT_EQ(k->shift, c.shift) << c.what;
    }
}

// A key passes when either step gives nothing, so the test does not fix which of the two refuses
// it.
TEST(WindowKeys, KeysThePcDoesNotHaveGiveNothing) {
    for (SDL_Keycode sym :
         {SDLK_LSHIFT, SDLK_RCTRL, SDLK_LALT, SDLK_F11, SDLK_PRINTSCREEN, SDLK_LGUI, SDLK_KP_5}) {
        // No modifiers matters for keypad 5: bios_key() refuses it here, but gives '5' when Num
        // Lock is on.
        auto p = pc::press_from_sdl(sym, KMOD_NONE);
        EXPECT_FALSE(p && pc::bios_key(*p)) << SDL_GetKeyName(sym);
    }
}

}  // namespace
