// The one picture stage of the class picture: the frame and title of the drawing area, the
// options box, the legend and the polygons, and the key loop that ends it.
#pragma once

namespace classview {

// Enters graphics and draws the whole picture.
void screen();
// The fixed options box beside the drawing area ("C-continue").
void options();
// The polygon records in the drawing area: class squares filled in their class fill and
// outlined in the background, lines and open outlines of class 0 in the drawing colour.
void drawscreen();

// Until C (either case): Alt-I swaps the colours; every other key, extended keys included,
// is ignored. Ends in text mode.
void keyloop();

}  // namespace classview
