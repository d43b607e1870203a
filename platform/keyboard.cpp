#include "platform/keyboard.h"

#include "platform/machine.h"

namespace pc {

namespace {

int pending_scan = -1;  // the second half of an extended key read by get_char

}  // namespace

Key read_key() {
    return Machine::get().read_key();
}

bool key_waiting() {
    return Machine::get().key_waiting();
}

uint8_t shift_state() {
    return Machine::get().shift_state();
}

int get_char() {
    if (pending_scan >= 0) {
        int s = pending_scan;
        pending_scan = -1;
        return s;
    }
    Key k = read_key();
    if (k.ch == 0) pending_scan = k.scan;
    return k.ch;
}

bool get_char_waiting() {
    return pending_scan >= 0 || key_waiting();
}

}  // namespace pc
