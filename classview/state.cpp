/*
 * Starting values until inputaux reads the files; leg may keep its own.
 */
#include "classview/state.h"

namespace classview {

int ncol = 0;
std::string leg = "concentration (ppb):";
std::vector<Polygon> polygons;
std::vector<double> limits;

}  // namespace classview
