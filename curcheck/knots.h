// The two-plane knot array of the run: plane 1 the knot codes (first of the current data,
// later of the concentration grid), plane 2 the island mask and then the knot numbers.
// Every look-up off the grid gives 0, the value of a knot outside the domain.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/grid/grid.h"

namespace curcheck {

class KnotArray {
  public:
    // Sized 2 * NXY from the grid block (grid::NX, NY, NXY), every element 0.
    KnotArray();

    static bool inside(int32_t i, int32_t j) {
        return i >= 1 && i <= grid::NX && j >= 1 && j <= grid::NY;
    }

    // Inline: the storage estimates look up every knot's neighbourhood.
    int32_t code(int32_t i, int32_t j) const { return inside(i, j) ? a_[at(i, j)] : 0; }
    // Plane 2: island mark or knot number.
    int32_t number(int32_t i, int32_t j) const {
        return inside(i, j) ? a_[at(i, j) + static_cast<size_t>(grid::NXY)] : 0;
    }
    void set_code(int32_t i, int32_t j, int32_t v);
    void set_number(int32_t i, int32_t j, int32_t v);

    // Plane 1 from codes in plane-1 order (index GRIDINDEX(I,J) - 1).
    void set_codes(const std::vector<int32_t>& codes);
    void set_numbers(const std::vector<int32_t>& numbers);  // plane 2, same order
    void clear_numbers();

    // Numbers the knots that pass `pass` 1, 2, ... in plane 2, row by row, over the rows and
    // columns at least `margin` away from the grid's edge (I = margin+1..NX-margin, likewise
    // J); on_row is called at the start of each row. The count of knots numbered.
    int32_t number_where(int32_t margin, const std::function<bool(int32_t, int32_t)>& pass,
                         const std::function<void()>& on_row);

  private:
    // GRIDINDEX(I,J) - 1.
    static size_t at(int32_t i, int32_t j) {
        return static_cast<size_t>((i - 1) * grid::NY + j - 1);
    }
    std::vector<int32_t> a_;  // element GRIDINDEX(I,J) at a_[GRIDINDEX(I,J) - 1]
};

}  // namespace curcheck
