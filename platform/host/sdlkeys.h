// SDL's key codes and modifiers as presses of the PC keyboard.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keymap.h"

namespace pc {

uint8_t shift_of(uint16_t mod);
// The press of a key, nothing for keys the PC keyboard does not have (and the modifier keys
// themselves, which only change the shift state).
std::optional<KeyPress> press_from_sdl(SDL_Keycode sym, uint16_t mod);

}  // namespace pc
