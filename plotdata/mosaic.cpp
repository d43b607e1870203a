/*
 * Writes the excluded path and the domain outline as pairs of knots, both through outline_record,
 * so one format and one range check serve them all.
 */
#include "plotdata/mosaic.h"

#include "common/grid/grid.h"
#include "common/grid/outline.h"
#include "common/records/format.h"

namespace plot {

std::string outline_record(int32_t i1, int32_t j1, int32_t i2, int32_t j2) {
    const rt::Item items[] = {i1, j1, i2, j2};
    // Parsed once: the file has a record per edge.
    static const rt::Format outline("(4I3)");
    std::string r;
    outline.append_checked(r, items, "MOSAIC.AUX");
    return r;
}

void write_excluded_path(rt::NewFile& out, const std::vector<conc::Point>& path) {
    // Starts at the second point, so an empty path or a single point writes nothing.
    for (size_t n = 1; n < path.size(); ++n)
        out.line(outline_record(path[n - 1].i, path[n - 1].j, path[n].i, path[n].j));
}

void write_domain_outline(rt::NewFile& out, const std::vector<int32_t>& work) {
    // Only the first NXY values are passed on, so marks in plane 2 cannot change the outline.
    const std::span<const int32_t> plane1(work.data(), static_cast<size_t>(grid::NXY));
    for (const grid::KnotEdge& e : grid::domain_outline(plane1))
        out.line(outline_record(e.i1, e.j1, e.i2, e.j2));
}

}  // namespace plot
