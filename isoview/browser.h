// Stage 2, the concentration browser: the picture of the whole grid and a panel with the grid
// coordinates, the user coordinates and the (scaled) concentration of the knot under a cursor
// moved by the cursor keys or the mouse.
#pragma once

#include <cstdint>
#include <string>

#include "common/frame/numbers.h"

namespace isoview {

void browser();

// The panel's texts for knot (i, j), from 0: grid coordinates I and J, user coordinates X and
// Y (km), and the concentration scaled to the field's component.
struct PanelTexts : frame::KnotTexts {
    std::string value;
};
PanelTexts paneltexts(int i, int j);

}  // namespace isoview
