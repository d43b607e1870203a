// The hand-over of the remaining components: the lines of REZUL0.AUX after its first block go
// to REZUL1.AUX, each as 60 characters, so that it can serve as the next component file.
#pragma once

#include "platform/dosfile.h"

namespace melvas {

// `field` stands behind the first block. Nothing is written when no line follows; an
// existing REZUL1.AUX is left as it is and the copy is skipped. Copies to the end of the file.
void hand_over(pc::LineSource& field);

}  // namespace melvas
