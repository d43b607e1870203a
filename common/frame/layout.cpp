#include "common/frame/layout.h"

#include <cmath>

#include "common/frame/globals.h"

namespace frame {

void setspacing() {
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
    if (ry < yscreen) {
        yscreen = ry;
        xscreen = static_cast<int>(aspect * ry / screenaspect);
    }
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
        const double f = (height - width) / 2.0;
        w.xmin -= f;
        w.xmax += f;
    } else {
        w.ymax = y0 + width * screenaspect;
    }
    return w;
}

void setscale() {
    dx = (xmax - xmin) / xscreen;
    dy = dx * aspect;
}

double mapx(double x) {
    return std::trunc((x - xmin) / dx + 0.5);
}

double mapy(double y) {
    return yscreen - std::trunc((y - ymin) / dy + 0.5);
}

int topixel(double v) {
    constexpr double lim = 1 << 30;
    if (!(v > -lim)) return -(1 << 30);  // also NaN
    if (v > lim) return 1 << 30;
    return static_cast<int>(v);
}

}  // namespace frame
