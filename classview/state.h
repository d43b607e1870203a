// The program state of the class picture beyond the frame's globals: the number of class
// limits, the legend title, and what was read of the polygon drawing and the isoline values.
#pragma once

#include <string>
#include <vector>

#include "classview/files.h"

namespace classview {

// Number of class limits, 0 to 9; the picture has the classes 1 to ncol + 1.
extern int ncol;
// The legend title, 20 characters at most.
extern std::string leg;
// The polygon records in file order, and the class limits.
extern std::vector<Polygon> polygons;
extern std::vector<double> limits;

}  // namespace classview
