// The progress line of the run (PROGRESSLINE): "progressing" and 0 to 5 dots from character
// 13 over a line of 34 characters, the dots counting the calls of next() modulo 6; blank()
// is the last call, which leaves the count as it is.
#pragma once

#include <string>

#include "common/records/progress.h"

namespace curcheck {

inline rt::ProgressLine progress_line() {
    return rt::ProgressLine("progressing" + std::string(23, ' '), 13);
}

}  // namespace curcheck
