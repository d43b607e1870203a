/*
 * Turns key presses into the character, scan code and shift state that the BIOS reports, and turns
 * characters and script names into such presses. key_from_name() and key_for_char() build a
 * KeyPress, and bios_key() converts it: main-block keys go through character(), most other keys
 * through a switch, cursor and keypad keys through a table. Everything is worked out from constant
 * tables and the arguments, with no state kept between calls. The shift byte passes through to the
 * result unchanged, locks included.
 */
#include "platform/keymap.h"

#include <cctype>
#include <cstring>
#include <string>

namespace pc {

namespace {

// The main block of a US keyboard: unshifted and shifted character, scan code.
struct CharKey {
    // `plain` is the form stored in KeyPress::base; a character equal to it needs no Shift, which
    // is how space, with both forms alike, never asks for one.
    char plain, shifted;
    uint8_t scan;
};

// Scan codes 2 to 13 belong to the digit row with minus and equals; character() relies on that
// range for its Alt codes.
constexpr CharKey char_keys[] = {
    {'1', '!', 2},  {'2', '@', 3},   {'3', '#', 4},  {'4', '$', 5},  {'5', '%', 6},
    {'6', '^', 7},  {'7', '&', 8},   {'8', '*', 9},  {'9', '(', 10}, {'0', ')', 11},
    {'-', '_', 12}, {'=', '+', 13},  {'q', 'Q', 16}, {'w', 'W', 17}, {'e', 'E', 18},
    {'r', 'R', 19}, {'t', 'T', 20},  {'y', 'Y', 21}, {'u', 'U', 22}, {'i', 'I', 23},
    {'o', 'O', 24}, {'p', 'P', 25},  {'[', '{', 26}, {']', '}', 27}, {'a', 'A', 30},
    {'s', 'S', 31}, {'d', 'D', 32},  {'f', 'F', 33}, {'g', 'G', 34}, {'h', 'H', 35},
    {'j', 'J', 36}, {'k', 'K', 37},  {'l', 'L', 38}, {';', ':', 39}, {'\'', '"', 40},
    {'`', '~', 41}, {'\\', '|', 43}, {'z', 'Z', 44}, {'x', 'X', 45}, {'c', 'C', 46},
    {'v', 'V', 47}, {'b', 'B', 48},  {'n', 'N', 49}, {'m', 'M', 50}, {',', '<', 51},
    {'.', '>', 52}, {'/', '?', 53},  {' ', ' ', 57},
};

// Matches either form, so 'a' and 'A' find the same row and the caller must compare with `plain`
// to learn whether Shift was implied. Null for a character no key types.
const CharKey* char_key(char c) {
    for (const CharKey& k : char_keys)
        if (k.plain == c || k.shifted == c) return &k;
    return nullptr;
}

// Cursor block and keypad: scan code, and the Ctrl scan code (0: same).
struct PadKey {
    // `named` is none for the middle keypad key, which has no cursor meaning. It cannot match an
    // ordinary character press, since bios_key() returns for those before it searches this table.
    NamedKey named, keypad;
    uint8_t scan, ctrl_scan;
    char digit;
};

constexpr PadKey pad_keys[] = {
    {NamedKey::home, NamedKey::kp7, 71, 119, '7'},
    {NamedKey::up, NamedKey::kp8, 72, 141, '8'},
    {NamedKey::pgup, NamedKey::kp9, 73, 132, '9'},
    {NamedKey::left, NamedKey::kp4, 75, 115, '4'},
    {NamedKey::none, NamedKey::kp5, 76, 143, '5'},
    {NamedKey::right, NamedKey::kp6, 77, 116, '6'},
    {NamedKey::end, NamedKey::kp1, 79, 117, '1'},
    {NamedKey::down, NamedKey::kp2, 80, 145, '2'},
    {NamedKey::pgdn, NamedKey::kp3, 81, 118, '3'},
    {NamedKey::insert, NamedKey::kp0, 82, 146, '0'},
    {NamedKey::del, NamedKey::kp_point, 83, 147, '.'},
};

struct Name {
    const char* text;
    NamedKey key;
};

// Matched exactly, case included. Space is missing because it is a main-block character, handled
// in key_from_name().
constexpr Name names[] = {
    {"Enter", NamedKey::enter},
    {"Esc", NamedKey::escape},
    {"Backspace", NamedKey::backspace},
    {"Tab", NamedKey::tab},
    {"Home", NamedKey::home},
    {"Up", NamedKey::up},
    {"PgUp", NamedKey::pgup},
    {"Left", NamedKey::left},
    {"Right", NamedKey::right},
    {"End", NamedKey::end},
    {"Down", NamedKey::down},
    {"PgDn", NamedKey::pgdn},
    {"Ins", NamedKey::insert},
    {"Del", NamedKey::del},
    {"F1", NamedKey::f1},
    {"F2", NamedKey::f2},
    {"F3", NamedKey::f3},
    {"F4", NamedKey::f4},
    {"F5", NamedKey::f5},
    {"F6", NamedKey::f6},
    {"F7", NamedKey::f7},
    {"F8", NamedKey::f8},
    {"F9", NamedKey::f9},
    {"F10", NamedKey::f10},
    {"KP0", NamedKey::kp0},
    {"KP1", NamedKey::kp1},
    {"KP2", NamedKey::kp2},
    {"KP3", NamedKey::kp3},
    {"KP4", NamedKey::kp4},
    {"KP5", NamedKey::kp5},
    {"KP6", NamedKey::kp6},
    {"KP7", NamedKey::kp7},
    {"KP8", NamedKey::kp8},
    {"KP9", NamedKey::kp9},
    {"KP.", NamedKey::kp_point},
    {"KP+", NamedKey::kp_plus},
    {"KP-", NamedKey::kp_minus},
    {"KP*", NamedKey::kp_star},
    {"KP/", NamedKey::kp_slash},
    {"KPEnter", NamedKey::kp_enter},
};

Key key(int ch, int scan, uint8_t shift) {
    return {static_cast<uint8_t>(ch), static_cast<uint8_t>(scan), shift};
}

// Only the modifiers decide the case of the result: base 'A' without Shift still gives 'a'. Alt is
// tested before Ctrl, so with both held the key counts as an Alt key.
std::optional<Key> character(char base, uint8_t sh) {
    const CharKey* k = char_key(base);
    if (!k) return std::nullopt;
    bool shifted = sh & (shift_left | shift_right);
    bool letter = std::isalpha(static_cast<unsigned char>(k->plain));
    if (sh & shift_alt) {
        // Alt with a digit row key has scan codes of its own (78h..83h).
        if (k->scan >= 2 && k->scan <= 13) return key(0, k->scan + 118, sh);
        return key(0, k->scan, sh);
    }
    if (sh & shift_ctrl) {
        // Keeping the low five bits maps a to z onto 1 to 26; Ctrl with a digit, symbol or space
        // gives nothing.
        if (letter) return key(k->plain & 0x1F, k->scan, sh);
        return std::nullopt;
    }
    // Caps Lock reverses Shift for letters only: both together give 'a', while '1' under Caps Lock
    // stays '1'.
    if (letter && (sh & shift_caps)) shifted = !shifted;
    return key(shifted ? k->shifted : k->plain, k->scan, sh);
}

}  // namespace

std::optional<Key> bios_key(const KeyPress& p) {
    uint8_t sh = p.shift;
    bool alt = sh & shift_alt, ctrl = sh & shift_ctrl, shifted = sh & (shift_left | shift_right);
    // Meaningful only in the f1 to f10 cases, and only while those enumerators stay consecutive.
    // F10 gives 9, so the scan code is 59 + 9 = 68 plain and 104 + 9 = 113 with Alt.
    int f = static_cast<int>(p.named) - static_cast<int>(NamedKey::f1);
    switch (p.named) {
        case NamedKey::none:
            return character(p.base, sh);
        case NamedKey::enter:
        case NamedKey::kp_enter:
            return alt ? key(0, 28, sh) : key(ctrl ? 10 : 13, 28, sh);
        case NamedKey::escape:
            return key(27, 1, sh);
        case NamedKey::backspace:
            return key(ctrl ? 127 : 8, 14, sh);
        case NamedKey::tab:
            return shifted ? key(0, 15, sh) : key(9, 15, sh);
        case NamedKey::f1:
        case NamedKey::f2:
        case NamedKey::f3:
        case NamedKey::f4:
        case NamedKey::f5:
        case NamedKey::f6:
        case NamedKey::f7:
        case NamedKey::f8:
        case NamedKey::f9:
        case NamedKey::f10:
            return key(0, (alt ? 104 : ctrl ? 94 : shifted ? 84 : 59) + f, sh);
        case NamedKey::kp_plus:
            return key('+', 78, sh);
        case NamedKey::kp_minus:
            return key('-', 74, sh);
        case NamedKey::kp_star:
            return key('*', 55, sh);
        case NamedKey::kp_slash:
            return key('/', 53, sh);
        default:
            break;
    }
    for (const PadKey& k : pad_keys) {
        // The separate cursor keys ignore Num Lock and Shift; only Ctrl changes their scan code,
        // as in Ctrl+Left, 115 instead of 75.
        if (p.named == k.named) return key(0, ctrl ? k.ctrl_scan : k.scan, sh);
        if (p.named == k.keypad) {
            // The keypad gives digits when Num Lock and Shift disagree, else cursor keys.
            bool digits = ((sh & shift_num) != 0) != shifted;
            // Ctrl or Alt turns the digit off even with Num Lock on, and the key then reports as a
            // cursor key.
            if (digits && !ctrl && !alt) return key(k.digit, k.scan, sh);
            if (k.named == NamedKey::none) return std::nullopt;
            return key(0, ctrl ? k.ctrl_scan : k.scan, sh);
        }
    }
    // Each current enumerator is handled above, so a new one without a case or a table row ends
    // here and is silently dropped.
    return std::nullopt;
}

// '?' becomes base '/' with the left Shift; '/' has the same base and no Shift.
std::optional<KeyPress> key_for_char(char c) {
    const CharKey* k = char_key(c);
    if (!k) return std::nullopt;
    KeyPress p;
    p.base = k->plain;
    if (c != k->plain) p.shift = shift_left;
    return p;
}

std::optional<KeyPress> key_from_name(std::string_view name) {
    uint8_t sh = 0;
    const std::pair<const char*, uint8_t> prefixes[] = {
        {"Shift+", shift_left}, {"RShift+", shift_right}, {"Ctrl+", shift_ctrl},
        {"Alt+", shift_alt},    {"Caps+", shift_caps},    {"Num+", shift_num}};
    // Passes repeat until one strips nothing, so prefixes may come in any order: "Ctrl+Shift+Left"
    // loses "Ctrl+" in the first pass and "Shift+" in the second. A name of one character is left
    // alone, so it can be "+" itself.
    for (bool found = true; found && name.size() > 1;) {
        found = false;
        for (auto [text, bit] : prefixes)
            if (name.starts_with(text)) {
                sh |= bit;
                name.remove_prefix(std::strlen(text));
                found = true;
            }
    }
    if (name.size() == 1) {
        // With a modifier the letter names the key whatever its case ("Alt+I").
        char c = name[0];
        // Without this "Ctrl+C" would pick up an implied left Shift from its capital. Symbols are
        // not affected, so "Alt+?" still carries the left Shift along with Alt.
        if (sh) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto p = key_for_char(c);
        if (p) p->shift |= sh;
        return p;
    }
    if (name == "Space") return KeyPress{NamedKey::none, ' ', sh};
    for (const Name& n : names)
        if (name == n.text) return KeyPress{n.key, 0, sh};
    return std::nullopt;
}

}  // namespace pc
