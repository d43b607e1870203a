// The BIOS keyboard: a queue of key events, each a character code, a scan code and the shift
// state of the moment the key was pressed. Keys come from the host (the window or the input
// script); every wait presents the screen first, and a program that waits sleeps.
#pragma once

#include <cstdint>

namespace pc {

// Shift-state bits as the BIOS keeps them.
enum ShiftBits : uint8_t {
    shift_right = 0x01,
    shift_left = 0x02,
    shift_ctrl = 0x04,
    shift_alt = 0x08,
    shift_scroll = 0x10,
    shift_num = 0x20,
    shift_caps = 0x40,
    shift_insert = 0x80,
};

struct Key {
    uint8_t ch = 0;    // character code; 0 for an extended key (cursor, function, Alt keys)
    uint8_t scan = 0;  // scan code
    uint8_t shift = 0;
    bool operator==(const Key&) const = default;
};

// Waits for the next key and takes it from the queue.
Key read_key();
// Whether a key is waiting; never takes it. A program polling this sleeps between polls.
bool key_waiting();
// The shift state that came with the key read last (0 before the first key).
uint8_t shift_state();

// The console's view of the same queue: a key without echo, an extended key read as 0 and
// then, by the next call, its scan code (the pair is always one key). get_char_waiting() is
// true while the scan code of an extended key is still to be read.
int get_char();
bool get_char_waiting();

}  // namespace pc
