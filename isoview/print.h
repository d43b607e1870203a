// The isoline picture on the printer canvas: the frame, every isoline at once, the outline,
// the natural border, the isoline numbers and the measuring points, in the current window
// and with the current options.
#pragma once

namespace isoview {

void printisolines();
// Key P: the print command with this page.
void print();

}  // namespace isoview
