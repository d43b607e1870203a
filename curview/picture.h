// The current picture: the natural border, the velocity vectors (a dot at the knot and a line
// scaled by the user's Scaling), the numeric border, the measuring stations, in stage 0 the
// text labels, and the velocity scale bar in the status strip.
#pragma once

#include <optional>

namespace curview {

// A scale bar: `length` whole pixels (or dots) and the velocity in cm/s it stands for.
struct Bar {
    int length;
    double value;
};
// The bar of a vector of v cm/s that is l grid units long at scaling 1, with `unit` grid
// units to a pixel, at most `limit` pixels and at least 1. Nothing at scaling 0, and nothing
// when the vector has no length (then no length stands for v).
std::optional<Bar> scalebarof(double scaling, double l, double v, double unit, int limit);

void drawcurrent();
void scalebar();

}  // namespace curview
