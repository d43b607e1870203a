// The keyboard of the picture: INKEY over the BIOS key read, the wait for Enter in the
// "Press ENTER" box and the value field.
#pragma once

#include <cstdint>
#include <string>

namespace bcinput {

// One key: its character code, or minus its scan code for a key whose character code is 0.
int32_t INKEY();
// Keys until Enter; every other key is dropped.
void wait_for_enter();

constexpr int value_width = 10;
// The value field at (row, cc): digits and "." typed from column cc + 1 on, at most nine of
// them (the text's positions 2 to 10), Backspace takes the last one back, Enter ends the
// entry. Gives the 10-character value text (position 1 always blank).
std::string value_entry(int row, int cc);

}  // namespace bcinput
