// The graphics side's screen block and world coordinates: the graphics mode chosen by the
// adapter, the world window set from NX, its mapping to pixels and lines and rectangles drawn
// in world coordinates through the console programs' graphics library.
#pragma once

#include <cstdint>

namespace bcinput {

struct Screen {
    int16_t MAXX = 0, MAXY = 0;  // largest pixel column and row of the mode
    float XW = 0, YW = 0;        // world width and height of the screen
    float ASPECT = 0;            // horizontal scale factor of the mode
};
extern Screen screen;

// The adapter code of the video configuration (0: none recognised).
int VIDEOADAPTER();
// Sets the adapter's graphics mode (EGA 15 or 16, MCGA and VGA 18, Hercules 8) with its
// ASPECT, MAXX and MAXY; 0 for an adapter without one or when the mode cannot be set.
int SETGRAPHMODE();
// The mode the program started in; the console back in its start colours, cleared.
void TEXTMODE();

// YW = XW = (NX + 3) * 0.8.
void set_world(int32_t nx);
// A knot's cell in world units: cw = ASPECT * 0.8 across, ch = 0.8 up.
float cell_width();
constexpr float cell_height = 0.8f;

int WXTOSX(float x);
int WYTOSY(float y);
void WLINE(float x1, float y1, float x2, float y2);
void WRECT(float x1, float y1, float x2, float y2);

}  // namespace bcinput
