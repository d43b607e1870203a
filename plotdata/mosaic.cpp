#include "plotdata/mosaic.h"

#include "common/grid/grid.h"
#include "common/records/format.h"

namespace plot {

std::string outline_record(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
    const rt::Item items[] = {i1, j1, i2, j2};
    return rt::format_checked("(4I3)", items, "MOSAIC.AUX").lines.at(0);
}

void write_excluded_path(pc::OutFile& out, const std::vector<conc::Point>& path) {
    for (size_t n = 1; n < path.size(); ++n)
        out.line(outline_record(path[n - 1].i, path[n - 1].j, path[n].i, path[n].j));
}

void write_domain_outline(pc::OutFile& out, const std::vector<int32_t>& work) {
    using grid::GRIDINDEX;
    auto water = [&](int32_t i, int32_t j) { return work[GRIDINDEX(i, j) - 1]; };
    for (int32_t i = 1; i < grid::NX; ++i) {
        for (int32_t j = 1; j < grid::NY; ++j) {
            const int32_t sum =
                water(i, j) + water(i + 1, j) + water(i + 1, j + 1) + water(i, j + 1);
            if (sum != 2 && sum != 3) continue;
            // Edges at constant I first, then those at constant J.
            if (water(i, j) && water(i, j + 1)) out.line(outline_record(i, j, i, j + 1));
            if (water(i + 1, j) && water(i + 1, j + 1))
                out.line(outline_record(i + 1, j, i + 1, j + 1));
            if (water(i, j) && water(i + 1, j)) out.line(outline_record(i, j, i + 1, j));
            if (water(i, j + 1) && water(i + 1, j + 1))
                out.line(outline_record(i, j + 1, i + 1, j + 1));
        }
    }
}

}  // namespace plot
