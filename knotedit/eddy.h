// Mode 1: the knots of an eddy's main body painted with a pen that marks (M) or clears (C)
// every knot the cursor lands on, until Q.
#pragma once

namespace knotedit {

void eddyedit();
// The cursor knot gets code 4 (pen 1) or 1 (pen 0), and its cell that colour.
void setknot(int pen);

}  // namespace knotedit
