// The plot outline file MOSAIC.AUX: records (4I3) of two knots in grid coordinates, first the
// path of the excluded points in file order, then the domain outline.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "common/records/files.h"

namespace plot {

// One record: I1 J1 I2 J2. A coordinate above 999 is an error stop.
std::string outline_record(int32_t i1, int32_t j1, int32_t i2, int32_t j2);

// The excluded points as one path: each point joined to the one before, so n points give
// n - 1 records.
void write_excluded_path(rt::NewFile& out, const std::vector<conc::Point>& path);

// The domain outline of plane 1 of the working grid `work`, one record per edge.
void write_domain_outline(rt::NewFile& out, const std::vector<int32_t>& work);

}  // namespace plot
