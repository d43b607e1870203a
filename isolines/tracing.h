// The isolines of the run traced into the drawing: code K for isoline K, the progress line
// once per row, and each isoline's label chosen from its triangle count and cell marks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/records/progress.h"
#include "isolines/drawing.h"
#include "isolines/labels.h"

namespace melvas {

// " reading data" and 0 to 5 dots from character 15, one line for the whole tracing: row I
// shows I mod 6 dots.
inline rt::ProgressLine reading_data() {
    return rt::ProgressLine(" reading data      ", 15);
}

// Traces isolines 1..iso.size() over the field; `work` is the two-plane knot array (plane 1:
// 0 land, 1 water; plane 2: 0 land, 1 normal, -1 excluded). Returns one label per isoline.
std::vector<Label> trace_isolines(Drawing& out, std::span<float> field, std::span<int32_t> work,
                                  std::span<const float> iso, rt::ProgressLine& progress);

}  // namespace melvas
