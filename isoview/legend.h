// The legend of isoline values under the options box of stage 1: the legend title, then one
// row per value with its number in an ellipse and an arrow to the value.
#pragma once

namespace isoview {

// Uses xbox and ybox as the options box left them, and moves both.
void legend();

}  // namespace isoview
