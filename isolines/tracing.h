// The isolines of the run traced into the drawing: code K for isoline K, the progress line
// once per row, and each isoline's label chosen from its triangle count and cell marks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "isolines/drawing.h"
#include "isolines/labels.h"

namespace melvas {

// " reading data" and 0 to 5 dots from character 15, one text for the whole tracing: row I
// sets the text back when I is a multiple of 6 and then puts I mod 6 dots, the dots behind
// them keeping what they held.
class ReadingData {
  public:
    void row(int32_t i);
    const std::string& text() const { return text_; }

  private:
    static constexpr const char* start = " reading data      ";
    std::string text_ = start;
};

// Traces isolines 1..iso.size() over the field; `work` is the two-plane knot array (plane 1:
// 0 land, 1 water; plane 2: 0 land, 1 normal, -1 excluded). Returns one label per isoline.
std::vector<Label> trace_isolines(Drawing& out, std::span<float> field, std::span<int32_t> work,
                                  std::span<const float> iso);

}  // namespace melvas
