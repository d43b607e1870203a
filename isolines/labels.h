// Isoline labels: an isoline of at least 19 traced triangles is labelled at the centre of its
// HALF-th marked cell in row-by-row order (HALF = NSEG / 2); the labels go to DOPUN2.AUX.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace melvas {

struct Label {
    int32_t number = 0;  // 0: no label; else the isoline's number
    float x = 0, y = 0;  // grid units
};

// At the end of isoline K: chooses its label from NSEG and the cell marks of plane 1 of `work`
// (1 plus the cell's triangles with segments) and sets every mark back to 1.
void choose_label(Label& label, int32_t k, int32_t nseg, std::span<int32_t> work);

// (I3,2F10.4): "  3   11.5000    6.5000".
std::string label_record(const Label& label);
// Creates DOPUN2.AUX as a new file (an existing one is an error stop) with one line per
// labelled isoline in increasing number; empty when there is none.
void write_labels(std::span<const Label> labels);

}  // namespace melvas
