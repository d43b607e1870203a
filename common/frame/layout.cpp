/*
 * Turns font and screen metrics into a layout, and user coordinates into pixels. setspacing and
 * setscreen fix the geometry, a window routine sets the user window, and setscale then derives the
 * pixel size that mapx and mapy divide by. setscale must therefore run again after a change of
 * window or layout.
 */
#include "common/frame/layout.h"

#include "common/frame/globals.h"
#include "platform/graph.h"

namespace frame {

void setspacing() {
    // With hlett 8 the gap is 4 and the pitch 12 when RESOL is set, otherwise 2 and 10.
    hblank = RESOL ? hlett / 2 : hlett / 4;
    hblank2 = hblank / 2;
    hline = hlett + hblank;
    hline2 = hlett + hblank2;
}

void setscreen(int xs, int xa, int xb, int ya, int yb) {
    xview = xa + 1;
    yview = ya + 1;
    const int rx = xfull - xa - xb - 2;
    xscreen = xs < rx ? xs : rx;
    yscreen = static_cast<int>(xscreen * screenaspect / aspect);
    const int ry = yfull - ya - yb - 2;
    // With aspect 1 and proportion 5/6, a width of 430 asks for 358 rows; if just 301 are free,
    // the width shrinks to 361.
    if (ry < yscreen) {
        yscreen = ry;
        xscreen = static_cast<int>(aspect * ry / screenaspect);
    }
    // Whole pixels shift the proportion slightly, so it is taken again from the final size.
    screenaspect = yscreen * aspect / xscreen;
    xview += (rx - xscreen) / 2;
    yview += (ry - yscreen) / 2;
    xdown = xview;
    ydown = yview + yscreen + 1;
}

Window fitwindow(double x0, double y0, double x1, double y1) {
    Window w{x0, y0, x1, y1};
    const double width = x1 - x0;
    const double height = (y1 - y0) / screenaspect;
    if (height > width) {
        // For a 10 by 10 extent and screenaspect 0.5, height is 20 and f is 5, so x runs from -5
        // to 15.
        const double f = (height - width) / 2.0;
        w.xmin -= f;
        w.xmax += f;
    } else {
        w.ymax = y0 + width * screenaspect;
    }
    return w;
}

void setwindow(const Window& w) {
    xmin = w.xmin;
    ymin = w.ymin;
    xmax = w.xmax;
    ymax = w.ymax;
}

void startoptions(bool natural, bool stations) {
    natborder = natural;
    numborder = true;
    stationson = stations;
}

void gridwindow(int nx, int ny) {
    xmin = 0;
    ymin = 0;
    xmax = nx - 1;
    const double t = (ny - 1) / screenaspect;
    if (t > nx - 1) {
        xmin = (nx - 1 - t) / 2.0;
        xmax = nx - 1 - xmin;
    }
}

void setscale() {
    dx = (xmax - xmin) / xscreen;
    dy = dx * aspect;
}

int mapx(double x) {
    return pc::pixel_of((x - xmin) / dx + 0.5);
}

int mapy(double y) {
    // Subtracted from yscreen because rows count downwards while y grows upwards.
    return yscreen - pc::pixel_of((y - ymin) / dy + 0.5);
}

void drawingarea() {
    pc::graphics().set_viewport(xview, yview, xview + xscreen, yview + yscreen, true);
}

}  // namespace frame
