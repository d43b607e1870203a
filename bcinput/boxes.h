// The texts of the run outside the console records: the notice in text mode, and the
// "Press ENTER" box and the value box drawn on the picture.
#pragma once

#include <cstdint>

namespace bcinput {

// The framed notice on rows 6 to 19 in the colours IBK and ITX, its heading blinking.
void notice(int32_t ibk, int32_t itx);
// The boxes in the text colour ITX on the graphics screen.
void press_enter_box(int32_t itx);
void value_box(int32_t itx);

// Where the value is typed: the row of "Enter in ppb:" and the column after it.
constexpr int value_row = 9, value_column = 45;

}  // namespace bcinput
