// READREALS: the numbers of a text line split at blanks and commas, each read as a real
// field of 15 columns (the lines of BOUNCON.AUX and the typed value); READDIGIT: the first
// character of a line as a one-digit integer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bcinput {

// Reads n numbers from the first l characters of `text` (a shorter text counts as filled with
// blanks) into values[0..n-1]. True (error flag 0) when all n were read; false at the first
// number that is missing or cannot be read, the values before it stored, the rest untouched.
bool READREALS(std::string_view text, int32_t l, int32_t n, float* values);

// Reads the first character of the 80-character `text` (a shorter text counts as filled with
// blanks) as a one-digit integer into `digit`, a blank as 0. True (error flag 0) when it is a
// digit or a blank; false for any other character, `digit` untouched.
bool READDIGIT(std::string_view text, int32_t& digit);

// One number's field as READREALS reads it: at most its first 15 characters, blanks ignored,
// a comma ending it; sign, digits with an optional point, an optional E or D exponent; blanks
// only read as 0. Nothing when it is not a number.
std::optional<float> read_real_field(std::string_view field);

}  // namespace bcinput
