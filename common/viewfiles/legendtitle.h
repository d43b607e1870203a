// The legend title of the viewers: the first line of the legend text file, centred in the
// 20 characters that the legend has for it.
#pragma once

#include <optional>
#include <string>

#include "platform/dosfile.h"

namespace viewfiles {

// `line` centred in 20 characters (blanks on the left only); a line of 19 or more characters
// gives its first 20.
std::string legend_title(const std::string& line);
// The title from the first line of `src`; nothing when the file holds no line.
std::optional<std::string> read_legend_title(pc::LineSource& src);

}  // namespace viewfiles
