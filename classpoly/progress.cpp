/*
 * Redraws a kept 18-character text whose dots start at index 13, so l must not exceed 5.
 */
#include "classpoly/progress.h"

#include "common/records/console.h"

namespace melvok {

void Progress::update(int32_t l) {
    if (l == 0) text_ = start;
    for (int32_t c = 0; c < l; ++c) text_[static_cast<size_t>(13 + c)] = '.';
    rt::con::record("+" + text_);
}

}  // namespace melvok
