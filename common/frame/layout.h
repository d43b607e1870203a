// The layout of a graphic program's screen and the rules that tie a drawing to it: the line
// spacing of the default font, the drawing area with its options room and status strip, the
// user window fitted to a drawing extent, and the screen mapping.
#pragma once

namespace frame {

// hblank, hblank2, hline and hline2 from hlett and RESOL.
void setspacing();

// Lays out the drawing area at most xs pixels wide, leaving xa pixels at the left, xb at the
// right, ya above and yb below; re-derives screenaspect from the pixels.
void setscreen(int xs, int xa, int xb, int ya, int yb);

// The user window for a drawing extent: data taller than the window's proportion widen it
// equally on both sides (ymax stays), otherwise ymax follows from the width.
struct Window {
    double xmin, ymin, xmax, ymax;
};
Window fitwindow(double xmin, double ymin, double xmax, double ymax);
// Makes `w` the current user window.
void setwindow(const Window& w);
// The picture options at a stage's start: the natural border when `natural`, the numeric
// border, the stations when `stations`.
void startoptions(bool natural, bool stations);

// The user window of a grid's picture in the browsers: x from 0 to nx - 1 and y from 0, widened
// equally on both sides when the grid is taller than the drawing area's proportion (ymax is
// left alone).
void gridwindow(int nx, int ny);

// dx and dy of the current user window and drawing area.
void setscale();

// The screen mapping: the drawing-area column and row of a point. A point far outside is held
// within +-10^9 pixels, which the graphics clip, so no conversion overflows.
int mapx(double x);
int mapy(double y);

// The drawing area as the viewport, clipping on.
void drawingarea();

}  // namespace frame
