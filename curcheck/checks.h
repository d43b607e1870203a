// The checks of the knot grid and of the data: the boundary-block warnings, the island test
// of the flow points, the numerical mesh and the three station tests, each omission reported
// with a pause.
#pragma once

#include <cstdint>
#include <functional>

#include "curcheck/adjust.h"
#include "curcheck/knots.h"
#include "curcheck/progress.h"

namespace curcheck {

// A warning for every 2 x 2 block of boundary knots (code 2) off the grid's outer rows.
void boundary_block_warnings(const KnotArray& k);

// Flow points on an island of OTOK.AUX get state on_island, one pause each; plane 2 is
// cleared afterwards. False when OTOK.AUX exists but cannot be opened (an early end).
bool island_test(KnotArray& k, CurrentData& d, int32_t& nomit, rt::ProgressLine& p);

// Whether knot (I,J) belongs to the numerical mesh (codes only).
bool in_mesh(const KnotArray& k, int32_t i, int32_t j);
// Numbers the mesh knots 1, 2, ... in plane 2 (0 elsewhere), calling on_row at the start of
// each row; the count of knots.
int32_t number_mesh(
    KnotArray& k, const std::function<void()>& on_row = [] {});

// The station tests against the mesh numbers of plane 2; the station-omitted indicator
// (0 or 1).
int32_t station_tests(const KnotArray& k, CurrentData& d, rt::ProgressLine& p);

}  // namespace curcheck
