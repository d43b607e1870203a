// The isoline values of POINT.AUX as both viewers take them: the legend rows of the isoline
// viewer and the class limits of the class picture.
#pragma once

#include <vector>

#include "platform/dosfile.h"

namespace viewfiles {

constexpr int max_isovalues = 9;

// The first number of each line that holds one, in file order, at most nine; a line without a
// number (an empty one too) adds no value.
std::vector<double> read_isovalues(pc::LineSource& src);

}  // namespace viewfiles
