// The current picture on the printer canvas, in the current window and with the current
// options (no labels, no scale bar), and the printed scale bar sent as a line of its own
// after the page.
#pragma once

namespace curview {

void printcurrent();
void printscale();
// Key P: the print command with this page and the printed scale bar after it.
void print();

}  // namespace curview
