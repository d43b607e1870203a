// The viewer's own files: the current data file ADJUST.AUX (grid, step, knot codes and the
// measuring stations), the velocity grid file DRAGA.AUX and the station result file REARR.AUX.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/viewfiles/viewfiles.h"
#include "platform/dosfile.h"

namespace curview {

enum StationKind : uint8_t { general = 0, circulation = 1, directional = 2 };

// A measuring station: grid coordinates I and J as read, the velocity now and as read, and
// the verdict of the editor.
struct Station {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double vxread = 0, vyread = 0;
    bool kept = true, changed = false;
    StationKind kind = general;
};

// What the viewer takes of the current data file: the grid size, the grid step
// (B - A)/(NX - 1) in km, the knot codes, knot (i, j) from 0 at i * ny + j, and (when asked
// for) the stations of groups 1 to 10 and 12 in file order. A grid that ends early gives land
// for the knots it lacks.
struct Adjust : viewfiles::GridSize {
    std::vector<uint8_t> codes;
    std::vector<Station> stations;
};

// Nothing when line 1 does not scan, the size is beyond the grid limits (NX 2 or more, NY 1
// to 80, NX * NY at most 5000), the step is not finite, or, `withstations`, the twelve
// counts do not scan, one is negative, they add up to more than 30, or a station record is
// missing.
std::optional<Adjust> read_adjust(pc::LineSource& src, bool withstations);
// read_adjust of the run's ADJUST.AUX; a file that is missing or cannot be used is the fatal
// invalid-data error.
Adjust load_adjust(bool withstations);

// The velocity grid: for i = 0 to nx - 1, ny x components, then ny y components, at
// i * ny + j. A file that ends early (or whose values stop scanning) leaves the remaining
// components at 0.
struct Velocity {
    std::vector<double> vx, vy;
};
Velocity read_velocity(pc::LineSource& src, int nx, int ny);

// One line of the station result file, without its line end:
// "%d %d%8.2f%7.2f%14.5E%13.5E" of kept, changed, x, y, vx and vy.
std::string stationrecord(const Station& s);

}  // namespace curview
