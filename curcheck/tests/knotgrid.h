// Knot arrays for the tests: the grid block set from rows of code digits, and random grids.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "common/grid/grid.h"
#include "curcheck/knots.h"

namespace curcheck::testing {

// Row I = rows[I-1], digit J of it the code of knot (I, J).
inline KnotArray knots_of(const std::vector<std::string>& rows) {
    grid::set_block(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.at(0).size()));
    KnotArray k;
    for (int32_t i = 1; i <= grid::NX; ++i)
        for (int32_t j = 1; j <= grid::NY; ++j) k.set_code(i, j, rows[i - 1][j - 1] - '0');
    return k;
}

// Mostly water, some land and boundary knots, a few of code 3.
inline std::vector<std::string> random_rows(std::mt19937& rng, int nx, int ny) {
    static const char codes[] = "0111111223";
    std::uniform_int_distribution<int> pick(0, sizeof codes - 2);
    std::vector<std::string> rows(nx, std::string(ny, '0'));
    for (auto& r : rows)
        for (auto& c : r) c = codes[pick(rng)];
    return rows;
}

}  // namespace curcheck::testing
