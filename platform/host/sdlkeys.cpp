/*
 * Translates an SDL key code and modifier mask into a PC key press. Codes in the table become
 * named keys, printable ones become character keys if bios_key accepts them, and the rest give
 * nothing. The shift state is carried beside the key, not applied to it.
 */
#include "platform/host/sdlkeys.h"

namespace pc {

// KMOD_CTRL and KMOD_ALT match the left or the right key, so either sets the same bit, while the
// two shift keys keep one each.
uint8_t shift_of(uint16_t mod) {
    uint8_t s = 0;
    if (mod & KMOD_RSHIFT) s |= shift_right;
    if (mod & KMOD_LSHIFT) s |= shift_left;
    if (mod & KMOD_CTRL) s |= shift_ctrl;
    if (mod & KMOD_ALT) s |= shift_alt;
    if (mod & KMOD_NUM) s |= shift_num;
    if (mod & KMOD_CAPS) s |= shift_caps;
    return s;
}

std::optional<KeyPress> press_from_sdl(SDL_Keycode sym, uint16_t mod) {
    struct Named {
        SDL_Keycode sym;
        NamedKey key;
    };
    static constexpr Named named[] = {
        {SDLK_RETURN, NamedKey::enter},
        {SDLK_ESCAPE, NamedKey::escape},
        {SDLK_BACKSPACE, NamedKey::backspace},
        {SDLK_TAB, NamedKey::tab},
        {SDLK_HOME, NamedKey::home},
        {SDLK_UP, NamedKey::up},
        {SDLK_PAGEUP, NamedKey::pgup},
        {SDLK_LEFT, NamedKey::left},
        {SDLK_RIGHT, NamedKey::right},
        {SDLK_END, NamedKey::end},
        {SDLK_DOWN, NamedKey::down},
        {SDLK_PAGEDOWN, NamedKey::pgdn},
        {SDLK_INSERT, NamedKey::insert},
        {SDLK_DELETE, NamedKey::del},
        {SDLK_F1, NamedKey::f1},
        {SDLK_F2, NamedKey::f2},
        {SDLK_F3, NamedKey::f3},
        {SDLK_F4, NamedKey::f4},
        {SDLK_F5, NamedKey::f5},
        {SDLK_F6, NamedKey::f6},
        {SDLK_F7, NamedKey::f7},
        {SDLK_F8, NamedKey::f8},
        {SDLK_F9, NamedKey::f9},
        {SDLK_F10, NamedKey::f10},
        {SDLK_KP_0, NamedKey::kp0},
        {SDLK_KP_1, NamedKey::kp1},
        {SDLK_KP_2, NamedKey::kp2},
        {SDLK_KP_3, NamedKey::kp3},
        {SDLK_KP_4, NamedKey::kp4},
        {SDLK_KP_5, NamedKey::kp5},
        {SDLK_KP_6, NamedKey::kp6},
        {SDLK_KP_7, NamedKey::kp7},
        {SDLK_KP_8, NamedKey::kp8},
        {SDLK_KP_9, NamedKey::kp9},
        {SDLK_KP_PERIOD, NamedKey::kp_point},
        {SDLK_KP_PLUS, NamedKey::kp_plus},
        {SDLK_KP_MINUS, NamedKey::kp_minus},
        {SDLK_KP_MULTIPLY, NamedKey::kp_star},
        {SDLK_KP_DIVIDE, NamedKey::kp_slash},
        {SDLK_KP_ENTER, NamedKey::kp_enter},
    };
    uint8_t shift = shift_of(mod);
    // No table code lies in the character range tested below (Tab is 9, Delete 0x7F), so a key can
    // match only one of the two.
    for (const Named& n : named)
        if (n.sym == sym) return KeyPress{n.key, 0, shift};
    // The character keys' codes are their unshifted characters.
    if (sym >= ' ' && sym < 0x7F) {
        // Shift+A arrives here as 'a' with a shift bit set. A combination bios_key has no key for
        // is dropped; named keys were returned without that test, so a caller must still expect
        // bios_key to give nothing for them.
        KeyPress p{NamedKey::none, static_cast<char>(sym), shift};
        if (bios_key(p)) return p;
    }
    return std::nullopt;
}

}  // namespace pc
