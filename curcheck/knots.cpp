/*
 * Keeps both planes in one vector, plane 2 starting NXY elements after plane 1.
 */
#include "curcheck/knots.h"

#include <algorithm>

#include "common/grid/grid.h"

namespace curcheck {

KnotArray::KnotArray() : a_(2 * static_cast<size_t>(grid::NXY), 0) {}

// Unlike the look-ups, the setters make no inside() test, so the caller keeps (i, j) on the grid.
void KnotArray::set_code(int32_t i, int32_t j, int32_t v) {
    a_[grid::GRIDINDEX(i, j) - 1] = v;
}

void KnotArray::set_number(int32_t i, int32_t j, int32_t v) {
    a_[grid::GRIDINDEX2(i, j) - 1] = v;
}

void KnotArray::set_codes(const std::vector<int32_t>& codes) {
    std::copy(codes.begin(), codes.end(), a_.begin());
}

void KnotArray::set_numbers(const std::vector<int32_t>& numbers) {
    std::copy(numbers.begin(), numbers.end(), a_.begin() + grid::NXY);
}

void KnotArray::clear_numbers() {
    std::fill(a_.begin() + grid::NXY, a_.end(), 0);
}

int32_t KnotArray::number_where(int32_t margin, const std::function<bool(int32_t, int32_t)>& pass,
                                const std::function<void()>& on_row) {
    int32_t n = 0;
    for (int32_t i = margin + 1; i <= grid::NX - margin; ++i) {
        on_row();
        for (int32_t j = margin + 1; j <= grid::NY - margin; ++j)
            if (pass(i, j)) set_number(i, j, ++n);
    }
    return n;
}

}  // namespace curcheck
