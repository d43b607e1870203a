// Stage 2, the concentration browser: the picture of the whole grid and a panel with the grid
// coordinates, the user coordinates and the (scaled) concentration of the knot under a cursor
// moved by the cursor keys or the mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace isoview {

void browser();

// The first cursor knot: the walk over the edges of growing squares about the centre knot
// (nx/2, ny/2) to the first knot that is not land; nothing when the squares pass the grid
// without meeting one.
std::optional<std::pair<int, int>> startknot(int nx, int ny,
                                             const std::function<bool(int, int)>& land);

// The panel's texts for knot (i, j), from 0: grid coordinates I and J, user coordinates X and
// Y (km), and the concentration scaled to the field's component.
struct PanelTexts {
    std::string gi, gj, ux, uy, value;
};
PanelTexts paneltexts(int i, int j);

}  // namespace isoview
