// The isoline picture: the natural border, the drawing isoline by isoline with the pauses and
// the isoline numbers, the outline, the measuring points and, in stage 1, the text labels.
#pragma once

namespace isoview {

void drawisolines();
// The pause between isolines: Enter or a left click goes on, Alt-Enter ends the pausing for
// the rest of the run; other keys are passed over.
void pausefield();

}  // namespace isoview
