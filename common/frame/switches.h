// The viewers' command-line switches: "-" and one letter or digit (letters in either case),
// each clearing the flag of a part of the run.
#pragma once

#include <span>
#include <string_view>

namespace frame {

// A switch's character (a lower-case letter or a digit) and the flag it clears.
struct Switch {
    char key;
    bool* flag;
};

// The flag of `arg` in the viewer's table of switches; nullptr when `arg` is none of them.
bool* switchflag(std::string_view arg, std::span<const Switch> table);

// Clears the flag of one command-line argument; no flag (the argument is no switch) is the
// fatal "Invalid program parameter.".
void clearflag(bool* flag);

}  // namespace frame
