#include "plotdata/progress.h"

#include "common/records/console.h"

namespace plot {

void ProgressWait::operator()() {
    const int32_t m = counter_ % 6;
    ++counter_;
    if (m == 0) text_ = " please wait      ";
    // Characters 14 to 13 + m; the ones behind keep what they held.
    for (int32_t c = 0; c < m; ++c) text_[13 + c] = '.';
    rt::con::record("+" + text_);
}

}  // namespace plot
