// Small basins for the plot program's run tests, written as the solver writes them.
#pragma once

#include <string>
#include <vector>

#include "testing/runtest.h"

namespace plottest {

// IZVOR.AUX: NX NY, an empty line-2 list, then one record of knot codes per row I.
inline std::string izvor(const std::vector<std::string>& rows) {
    const size_t ny = rows.empty() ? 0 : rows[0].size();
    std::string s = std::to_string(rows.size()) + " " + std::to_string(ny) + " 0 0.0 1.0 0.0\n0\n";
    for (const std::string& r : rows) s += r + "\n";
    return s;
}

// A field block: the header, then every row I in (5E12.6) columns, five values a record.
inline std::string field_block(const std::vector<std::vector<float>>& rows, int kcomp = 0) {
    std::string s = "0.0 10.0 0.0 " + std::to_string(kcomp) + "\n";
    for (const std::vector<float>& row : rows)
        s += bktest::field_row(std::vector<double>(row.begin(), row.end()));
    return s;
}

// The field C(I,J) = I - 1 on an all-water NX x NY grid.
inline std::vector<std::vector<float>> ramp(int nx, int ny) {
    std::vector<std::vector<float>> rows;
    for (int i = 1; i <= nx; ++i) rows.emplace_back(ny, float(i - 1));
    return rows;
}

}  // namespace plottest
