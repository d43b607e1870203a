// The fills of the concentration classes: a palette colour per class on a colour screen, an
// 8 x 8 pattern otherwise, both chosen from tables of ten by rank, so that two classes take
// the two ends of a table and every further class adds an entry between them.
#pragma once

#include <vector>

#include "platform/graphics.h"

namespace classview {

// The palette values of the classes 1 .. ncol + 1 (ncol 0 to 9), and their patterns: the
// entries of each table whose rank is not above ncol, in table order.
std::vector<uint8_t> classcolours(int ncol);
std::vector<pc::Pattern> classpatterns(int ncol);

// Loads the class colours into palette entries 1 .. ncol + 1 (colour screens).
void initcol(int ncol);
// Selects the class patterns for fillstyle (monochrome screens and "-c").
void initfill(int ncol);
// Class c (1 or more) as the current fill: solid in palette entry c with COL, else its
// pattern in the drawing colour maxcol.
void fillstyle(int c);

}  // namespace classview
