// Stage 2, the measuring-station editor: the basin's boundary from the knot codes and every
// station of the current data file as a circle; the user steps through the stations, omits
// them or changes their velocities, and C writes the verdict on every station to REARR.AUX.
#pragma once

#include <string>
#include <vector>

#include "curview/files.h"

namespace curview {

void stationeditor();
// The station picture of the stage's screen.
void drawstations();

// The current station after a step from `from` to the left (or right), round the ends, to the
// next station that is kept; `from` itself when it is the only one.
int stepstation(const std::vector<Station>& s, int from, bool left);

// What a number entry does with the text typed so far: the typed number, or `old` when
// nothing was typed (a lone sign or point is 0).
double typednumber(const std::string& typed, double old);

}  // namespace curview
