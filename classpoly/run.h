// The class-polygon run: one question, the field, grid, weight, isoline value and excluded
// point files, then CRTEZB.AUX with its class squares, outlines and overlay.
#pragma once

namespace melvok {

void run();

}  // namespace melvok
