// The isoline run: one concentration field (the first component of REZUL0.AUX, or the total
// field REZUL.AUX), the notices and questions, the isoline values, and the isoline drawing
// with its values, labels and the hand-over of the remaining components.
#pragma once

#include <string>
#include <vector>

namespace melvas {

// The nine equidistant isoline values between CMIN and CMAX (neither of them among them).
std::vector<float> default_isovalues(float cmin, float cmax);
// One row of the interpretation table: the label number and the value, F8.2 up to 1000.0,
// E10.3 above.
std::string table_row(int32_t number, float value);

// The whole run, from the existence tests to the pause.
void run();

}  // namespace melvas
