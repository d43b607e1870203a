// The program state of the current-field viewer: its flags, the fitted extent of the drawing
// and the two scale values of the drawing's head.
#pragma once

#include "common/frame/layout.h"

namespace curview {

extern bool dopicture;      // run stage 0, the picture
extern bool dobrowser;      // offer stage 1, the velocity browser
extern bool doeditor;       // offer stage 2, the station editor
extern bool natavail;       // a natural border can be drawn
extern bool stationsavail;  // the measuring stations can be drawn

// The drawing's extent fitted to the proportions of the drawing area.
extern frame::Window extent;
// A vector of scalev cm/s is scalel grid units long at scaling 1.
extern double scalev, scalel;

}  // namespace curview
