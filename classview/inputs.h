// The start of the class picture: its fatal messages, the command-line switch and the reading
// of the polygon drawing, the isoline values and the legend title, all in text mode.
#pragma once

#include <string_view>

namespace classview {

// The fatal message of `letter` in the message box ('a' invalid parameter, 'f' a file that
// cannot be opened, 'g' the graphics start-up, 'd' a file the picture cannot use), with `arg`
// for its "%s"; one key, then the program ends with exit code 255.
[[noreturn]] void err(char letter, std::string_view arg = {});

// The start-up with the class picture's layout: a drawing area at most two thirds of the
// screen wide and 24 letter widths of room on its right for the options box and legend.
void init();

// One command-line argument: "-c" or "-C" clears COL; anything else is fatal.
void parameter(std::string_view arg);

// The title and the records of CRTEZB.AUX with the user window fitted to its extent, the
// class limits of POINT.AUX, and the legend title from LEGEND.AUX when it has a line. The
// files are found in that order; records the picture cannot use are refused after them.
void inputaux();

}  // namespace classview
