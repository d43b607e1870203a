// The viewer's own files: the isoline label file, the isoline values of the legend, the legend
// title, and the browser's concentration grid, field and component weights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/viewfiles/isovalues.h"
#include "common/viewfiles/legendtitle.h"
#include "common/viewfiles/viewfiles.h"
#include "platform/dosfile.h"

namespace isoview {

// A record k x y of the isoline label file: isoline k's number at (x, y), grid units.
struct Label {
    long k;
    double x, y;
};
std::vector<Label> read_labels(pc::LineSource& src);

// The legend rows: the value of each line that holds a number, at most nine.
using viewfiles::read_isovalues;

// The legend title from the first line of the legend text file, centred in 20 characters.
using viewfiles::legend_title;
using viewfiles::read_legend_title;

// The concentration grid: its size, grid step (km) and knot codes, knot (i, j) from 0 at
// i * ny + j. Nothing when line 1 does not scan or the size is beyond the viewer's limits
// (nx 2 or more, ny 1 to 80, nx * ny at most 5000) or the step is not finite. A grid that ends
// early gives land for the knots it lacks.
struct Grid : viewfiles::GridSize {
    std::vector<uint8_t> codes;
};
std::optional<Grid> read_grid(pc::LineSource& src);

// The field file: the component number of its header and nx * ny values; a file that ends
// early (or whose values stop scanning) leaves the remaining knots at 0.
struct Field {
    long k = 0;
    std::vector<double> values;
};
Field read_field(pc::LineSource& src, int nx, int ny);

// The component scaling base + (C - base) * factor: from the weight file the reference
// concentration and the weight of component k, used only for 1 <= k <= NQ and when the
// weight could be read; otherwise the values are shown as stored.
struct Scaling {
    double base = 0.0, factor = 1.0;
};
Scaling read_scaling(pc::LineSource& src, long k);

}  // namespace isoview
