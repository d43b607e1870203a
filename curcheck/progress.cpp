#include "curcheck/progress.h"

#include "common/records/console.h"

namespace curcheck {

void Progress::line() {
    step(6);
}

void Progress::last() {
    step(0);
}

void Progress::step(int32_t ncyc) {
    if (ncyc == 0) {
        text_.assign(34, ' ');
    } else {
        const int32_t r = k_ % ncyc;
        ++k_;
        // A new cycle starts from the bare word, clearing the dots of the last one.
        if (r == 0) text_ = "progressing" + std::string(23, ' ');
        for (int32_t c = 13; c <= 12 + r; ++c) text_[c - 1] = '.';
    }
    rt::con::record("+" + text_);
}

}  // namespace curcheck
