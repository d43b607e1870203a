// The headless host's input script (BASINKIT_INPUT): one entry per line, '#' starts a comment.
//   key NAME...      keys by name or character (keymap.h), e.g. "key a Enter Shift+B Alt+I"
//   text CHARS       every character of the rest of the line typed as a key
//   mouse X Y        the pointer moves to (X, Y), framebuffer pixels
//   move DX DY       the pointer moves by (DX, DY)
//   press B | release B | click B    a mouse button (left or right); click is both
//   snapshot [NAME]  a snapshot of the screen when the program next waits for a key (a key
//                    read or poll, never a mouse poll); unnamed, it is snapshot-NNN, NNN the
//                    number of the mark in the script
// Entries are taken in order as the program asks for input: a key by a key read or poll, a
// mouse entry by the mouse driver, one to each of its calls. Mouse entries that follow a key
// wait until the program polls for keys again (its next wait), so that what it does on the
// key does not take them; a program without a mouse driver, or one that waits for a key
// without polling the mouse, lets them pass.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace pc {

struct Script {
    std::deque<Event> events;
    std::string error;  // "line 3: unknown key 'Foo'"; empty when the whole text was read
};

Script parse_script(std::string_view text);

}  // namespace pc
