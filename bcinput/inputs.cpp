#include "bcinput/inputs.h"

#include <cmath>
#include <string>

#include "bcinput/readreals.h"
#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/listread.h"
#include "common/records/numtext.h"

namespace bcinput {

namespace {

constexpr int32_t line_width = 79;

// The nearest integer, halves away from zero, within the 8-bit range of a location's field.
int32_t coordinate(const pc::LineSource& src, float v) {
    const float r = std::round(v);
    if (!(r >= -128.0f && r <= 127.0f))
        rt::detail::stop_on_line(src, "location outside the grid coordinates -128..127");
    return static_cast<int32_t>(r);
}

// The longest list-directed read of up to `max` integers from the start of the file that
// succeeds: its values stored in `out`, their count returned.
int read_integers(pc::InFile& src, int32_t* out, int max) {
    for (int n = max; n > 0; --n) {
        src.rewind();
        auto items = rt::try_read_list(src, std::string(static_cast<size_t>(n), 'i'));
        if (!items) continue;
        for (int k = 0; k < n; ++k) out[k] = std::get<int32_t>((*items)[static_cast<size_t>(k)]);
        return n;
    }
    return 0;
}

}  // namespace

std::vector<Location> read_locations(pc::LineSource& src) {
    std::vector<Location> list;
    while (list.size() < max_locations) {
        const std::optional<std::string> line = src.next();
        if (!line) break;
        float v[3];
        if (!READREALS(*line, line_width, 3, v))
            rt::detail::stop_on_line(src, "three numbers I J C wanted");
        list.push_back({coordinate(src, v[0]), coordinate(src, v[1]), v[2]});
    }
    return list;
}

std::vector<int32_t> read_grid_mask(pc::LineSource& src) {
    const std::vector<rt::Item> head = rt::read_list(src, "iir");
    const int32_t nx = std::get<int32_t>(head[0]), ny = std::get<int32_t>(head[1]);
    grid::check_limits(nx, ny, src.name().c_str());
    grid::set_block(nx, ny);
    return conc::read_knot_codes(src, nx, ny);
}

Colours read_colour_indices(pc::InFile& src) {
    int32_t v[5] = {0, 0, 0, 0, 0};
    if (read_integers(src, v, 2) == 2) {
        v[2] = 3, v[3] = 1, v[4] = 12;
        read_integers(src, v, 5);
    }
    return {v[0], v[1], v[2], v[3], v[4]};
}

}  // namespace bcinput
