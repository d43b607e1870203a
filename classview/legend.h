// The class legend under the options box: the legend title over a stack of boxes in the class
// fills, the top class at the top, with an arrow and its value at each class limit.
#pragma once

namespace classview {

// Selects the class fills first (colours or patterns); starts from xbox as the options box
// left it.
void legend();

}  // namespace classview
