/*
 * Fills the class plane of the knot table from the code plane and the field by a linear search of
 * the limits.
 */
#include "classpoly/knots.h"

namespace melvok {

int32_t value_class(float c, std::span<const float> limits, int32_t above) {
    // A NaN fails each comparison and so ends as `above`.
    for (size_t k = 0; k < limits.size(); ++k)
        if (c <= limits[k]) return static_cast<int32_t>(k) + 1;
    return above;
}

void knot_classes(Knots& k, std::span<const float> field, std::span<const float> limits) {
    const int32_t above = static_cast<int32_t>(limits.size()) + 1;
    for (int32_t i = 1; i <= grid::NX; ++i)
        for (int32_t j = 1; j <= grid::NY; ++j)
            k.cls(i, j) = k.code(i, j) == 0
                              ? 0
                              : value_class(field[grid::GRIDINDEX(i, j) - 1], limits, above);
}

}  // namespace melvok
