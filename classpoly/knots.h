// The knot table of the class-polygon program: two planes over the grid, plane 1 the knot
// codes as read, plane 2 the knot classes (0 for a knot of code 0, 1 to NV + 1 in the domain,
// -1 for an excluded point).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/grid/grid.h"

namespace melvok {

struct Knots {
    std::vector<int32_t> table;  // 2 * NXY, element GRIDINDEX(I,J) - 1 and GRIDINDEX2(I,J) - 1

    int32_t& code(int32_t i, int32_t j) { return table[grid::GRIDINDEX(i, j) - 1]; }
    int32_t& cls(int32_t i, int32_t j) { return table[grid::GRIDINDEX2(i, j) - 1]; }
    int32_t code(int32_t i, int32_t j) const { return table[grid::GRIDINDEX(i, j) - 1]; }
    int32_t cls(int32_t i, int32_t j) const { return table[grid::GRIDINDEX2(i, j) - 1]; }
};

// The class of a value: the first limit in file order that the value does not exceed
// (1..NV), else `above`.
int32_t value_class(float c, std::span<const float> limits, int32_t above);

// Plane 2 from the codes and the field: 0 for code 0, else value_class(C, V, NV + 1).
void knot_classes(Knots& k, std::span<const float> field, std::span<const float> limits);

}  // namespace melvok
