// The start of the knot editor: graphics start-up with its colour table, the argument, and
// the plain error report.
#pragma once

#include <string_view>

namespace knotedit {

// The frame's start-up with the right room of 25 letters; without colour, the colour table
// becomes 0 and maxcol.
void init();
// The first argument (null when there is none) must be "1" or "2": sets mode.
void parameter(const char* arg);
// The text and a line end on the text screen; the program waits until a key is waiting (the
// key is not read) and ends with exit code 255.
[[noreturn]] void err(std::string_view text);

}  // namespace knotedit
