// What the BIOS keyboard reports for a key pressed with a set of modifiers: the character and
// scan code of a US keyboard, and the shift state. Hosts describe their keys in these terms
// (the window from SDL's key codes, the headless host from the names of its input script).
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace pc {

// Keys that are not characters of the main block.
enum class NamedKey {
    none,  // a character key: the key's unshifted character says which
    enter,
    escape,
    backspace,
    tab,
    home,
    up,
    pgup,
    left,
    right,
    end,
    down,
    pgdn,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    kp0,
    kp1,
    kp2,
    kp3,
    kp4,
    kp5,
    kp6,
    kp7,
    kp8,
    kp9,
    kp_point,
    kp_plus,
    kp_minus,
    kp_star,
    kp_slash,
    kp_enter,
};

struct KeyPress {
    NamedKey named = NamedKey::none;
    char base = 0;      // character keys: the unshifted character ('a', '1', '-', ' ')
    uint8_t shift = 0;  // ShiftBits held (and locks on) when it was pressed
};

// The BIOS key for a press; nothing for presses the BIOS does not report (keypad 5 without
// Num Lock, an unknown character).
std::optional<Key> bios_key(const KeyPress& p);

// A key as the input script names it: one character ("a", "B", "5", "?"), or a name ("Enter",
// "Esc", "Backspace", "Tab", "Space", "Home", "Up", "PgUp", "Left", "Right", "End", "Down",
// "PgDn", "Ins", "Del", "F1".."F10", "KP0".."KP9", "KP.", "KP+", "KP-", "KP*", "KP/",
// "KPEnter"), after any of the prefixes "Shift+", "RShift+", "Ctrl+", "Alt+", "Caps+", "Num+".
// Without a prefix, a capital letter or a shifted symbol implies the left Shift; with one, a
// letter names its key whatever its case ("Alt+I").
std::optional<KeyPress> key_from_name(std::string_view name);
// The press that types one character (shifted where the character needs it).
std::optional<KeyPress> key_for_char(char c);

}  // namespace pc
