// Stage 1, the velocity browser: the current picture of the whole grid and a panel with the
// grid coordinates, the user coordinates and the velocity of the water knot under a cursor
// moved by the cursor keys or the mouse.
#pragma once

#include <string>

#include "common/frame/numbers.h"

namespace curview {

void browser();

// The panel's texts for knot (i, j), from 0: grid coordinates I and J, user coordinates X and
// Y (km), and the two components of the velocity (cm/s).
struct PanelTexts : frame::KnotTexts {
    std::string vx, vy;
};
PanelTexts paneltexts(int i, int j);

}  // namespace curview
