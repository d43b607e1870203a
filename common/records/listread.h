// List-directed (free-format) input: numbers separated by blanks, commas or line ends, read in
// order; a read that needs more items goes on over the next records, and the rest of the last
// record it touched is skipped. Several separators in a row count as one (there are no null
// values), and "r*c" stands for r copies of c. Numbers are parsed without the locale; "inf", "nan",
// hex floats and decimal commas are not numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/records/format.h"
#include "platform/dosfile.h"

namespace rt {

// `kinds` holds one letter per item: 'i' a 32-bit integer ("2.0" is not one), 'r' a real
// (stored as float). The end of the data before the last item, or a token that is not a
// number of its kind, is an error stop naming the source and its line.
std::vector<Item> read_list(pc::LineSource& src, std::string_view kinds);

// As read_list(), but the end of the data or a bad token gives nothing instead of an error
// stop (for loops that run "until the end of the file").
std::optional<std::vector<Item>> try_read_list(pc::LineSource& src, std::string_view kinds);

// As read_list(), but the end of the data inside the read gives nothing (a READ with an end
// branch, for lists read up to the end of the file); a bad token stays an error stop.
std::optional<std::vector<Item>> read_list_or_end(pc::LineSource& src, std::string_view kinds);

// The number parsers the list reader uses, on one token.
std::optional<int32_t> parse_list_int(std::string_view token);
std::optional<float> parse_list_real(std::string_view token);

}  // namespace rt
