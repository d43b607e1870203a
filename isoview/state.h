// The program state of the isoline viewer: its flags, the legend title, the fitted extent of
// the drawing and the names of the browser's two input files.
#pragma once

#include <string>

#include "common/frame/layout.h"

namespace isoview {

extern bool dopicture;    // run stage 1
extern bool dobrowser;    // offer stage 2
extern bool natavail;     // a natural border can be drawn
extern bool pointsavail;  // points can be drawn
extern bool labelsavail;  // isoline numbers can be drawn
extern bool pausing;      // pause between the isolines of the picture

// The legend title, 20 characters.
extern std::string leg;
// The drawing's extent fitted to the proportions of the drawing area.
extern frame::Window extent;
// The browser's grid file and field file.
extern std::string gridfile, fieldfile;

}  // namespace isoview
