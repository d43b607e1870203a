// The rewritten current data: ADJUST.AUX again with only the accepted data, and the
// flow-point corrections CORRECT.AUX with the running numbers that cycle through the length
// of the count-only list REST.AUX.
#pragma once

#include <cstdint>

#include "curcheck/adjust.h"
#include "curcheck/knots.h"
#include "curcheck/progress.h"

namespace curcheck {

// Writes both files when anything was omitted or a flow point is accepted, and gives NC, the
// data columns of the storage estimate. The new ADJUST.AUX replaces the old one only when
// both files are complete; a failed run leaves the old ADJUST.AUX and no CORRECT.AUX. False when
// CORRECT.AUX cannot be created (an early end, nothing written).
bool rewrite_current_data(const CurrentData& d, const KnotArray& k, int32_t nomit,
                          rt::ProgressLine& p, int32_t& nc);

// REST.AUX: the number of its records of two integers, at most 10; a record cut short by
// the end of the file does not count.
int32_t count_rest(pc::LineSource& rest);

}  // namespace curcheck
