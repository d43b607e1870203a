/*
 * Defines the viewer's shared state: the flags start true, the scale values zero.
 */
#include "curview/state.h"

namespace curview {

bool dopicture = true;
bool dobrowser = true;
bool doeditor = true;
bool natavail = true;
bool stationsavail = true;
frame::Window extent{};
double scalev = 0, scalel = 0;

}  // namespace curview
