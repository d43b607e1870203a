// The console pieces of the isoline run's dialogue.
#pragma once

namespace melvas {

// Two empty records.
void empty_line_group();
// The first character of the typed answer, ' ' for an empty line.
char answer();
inline bool yes(char a) {
    return a == 'Y' || a == 'y';
}
inline bool no(char a) {
    return a == 'N' || a == 'n';
}

}  // namespace melvas
