/*
 * Gives the shared state its start values: every flag is set until something clears it.
 */
#include "isoview/state.h"

namespace isoview {

bool dopicture = true;
bool dobrowser = true;
bool natavail = true;
bool pointsavail = true;
bool labelsavail = true;
bool pausing = true;
std::string leg = "concentration (ppb):";
frame::Window extent{};
std::string gridfile, fieldfile;

}  // namespace isoview
