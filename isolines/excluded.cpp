/*
 * Applies the excluded points to the two planes of `work`, each NXY knots long, plane 2 behind
 * plane 1. The first pass touches plane 2 only; the second runs after the tracing, reloads plane 2
 * with the codes of IZVOR.AUX and writes the copy from it.
 */
#include "isolines/excluded.h"

#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/files.h"
#include "common/records/format.h"

namespace melvas {
namespace {

constexpr int max_excluded = 1000;

size_t plane1(int32_t i, int32_t j) {
    return static_cast<size_t>(grid::GRIDINDEX(i, j) - 1);
}
size_t plane2(int32_t i, int32_t j) {
    return static_cast<size_t>(grid::GRIDINDEX2(i, j) - 1);
}

}  // namespace

void mark_excluded(std::span<int32_t> work) {
    auto opier = pc::InFile::open("OPIER.AUX");
    if (!opier) return;
    for (const conc::Point& p : conc::read_excluded(*opier, max_excluded, grid::NX, grid::NY))
        if (work[plane1(p.i, p.j)] == 1) work[plane2(p.i, p.j)] = -1;
}

bool write_grid_copy(std::span<int32_t> work) {
    if (!pc::exists("OPIER.AUX")) return false;
    auto izvor = rt::open_required("IZVOR.AUX");
    auto izvoz = rt::replace_required("IZVOZ.AUX");
    const conc::GridHead head = conc::read_grid_head(*izvor);
    izvoz->line(rt::fmt_A(head.line1, 60));
    izvoz->line(rt::fmt_A(head.line2, 60));
    const std::vector<int32_t> codes = conc::read_knot_codes(*izvor, grid::NX, grid::NY);
    // Overwriting the whole plane also wipes the -1 marks of the first pass, which could not be
    // written as digits below.
    for (int32_t k = 0; k < grid::NXY; ++k) work[static_cast<size_t>(grid::NXY + k)] = codes[k];
    izvor.reset();

    auto opier = rt::open_required("OPIER.AUX");
    for (const conc::Point& p : conc::read_excluded(*opier, max_excluded, grid::NX, grid::NY)) {
        // Land stays as it is. A point listed twice passes again, since its mark is 20 by then,
        // and gets the same values.
        if (work[plane1(p.i, p.j)] == 0) continue;
        work[plane1(p.i, p.j)] = excluded_mark;
        work[plane2(p.i, p.j)] = 0;
    }
    for (int32_t i = 1; i <= grid::NX; ++i) {
        std::string row;
        // Each code becomes one character, so it has to be within 0 to 9.
        for (int32_t j = 1; j <= grid::NY; ++j) row += static_cast<char>('0' + work[plane2(i, j)]);
        izvoz->line(row);
    }
    rt::close_written(*izvoz);
    return true;
}

}  // namespace melvas
