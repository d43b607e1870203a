// The plot isoline file POLUPO.AUX: the extent record (8F6.2), then one record (3I3,4F6.2)
// per isoline segment: isoline K, cell I J, x1 y1 x2 y2 in grid units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records/files.h"
#include "common/records/progress.h"

namespace plot {

// 0.00 0.00 NX-1 NY-1, 24 characters. A field that cannot hold its number is an error stop.
std::string extent_record(int32_t nx, int32_t ny);
std::string segment_record(int32_t k, int32_t i, int32_t j, float x1, float y1, float x2, float y2);

// PROGRESSWAIT: " please wait" and 0 to 5 dots from character 14, the call count modulo 6
// (next()).
inline rt::ProgressLine progress_wait() {
    return rt::ProgressLine(" please wait      ", 14);
}

// Traces isoline K = 1.. of `iso` cell by cell with the plot program's rules, appending its
// records to `out`, with PROGRESSWAIT once before every isoline and once after the last.
// The excluded knots of plane 2 of `work` take substitute values in `field`.
void trace_isolines(rt::NewFile& out, std::vector<float>& field, const std::vector<int32_t>& work,
                    const std::vector<float>& iso);

}  // namespace plot
