// Mode 2: a walk along boundary knots from B to E, with flow values sampled on the way (S) and
// the walk undone with R; begin, samples and end go to the boundary value file CONFLX.AUX.
#pragma once

#include <string>

#include "platform/keyboard.h"

namespace knotedit {

void boundaryedit();

// What the flow field does with a key: a digit while it holds fewer than 8 characters, a point
// while it holds none and has room; Backspace takes the last character back. An extended key
// is never a character.
void flowkey(std::string& text, const pc::Key& k);
// The value of a flow field's text; an empty one (or a lone point) is 0.
double flowvalue(const std::string& text);

}  // namespace knotedit
