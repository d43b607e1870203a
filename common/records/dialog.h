// The console dialogue of the console programs: the empty-line group and the Y/N answers.
#pragma once

namespace rt::con {

// Two empty records.
void empty_line_group();
// The first character of the typed answer line, ' ' for an empty line; the end of standard
// input is an error stop.
char answer();
inline bool yes(char a) {
    return a == 'Y' || a == 'y';
}
inline bool no(char a) {
    return a == 'N' || a == 'n';
}

}  // namespace rt::con
