/*
 * Skips two header lines, then parses one segment per pass and hands the drawable ones to the
 * callback in file order.
 */
#include "classpoly/overlay.h"

#include "common/records/format.h"
#include "common/records/numtext.h"

namespace melvok {

void read_overlay(pc::InFile& src, const std::function<void(const Segment&)>& draw) {
    constexpr int max_segments = 10000;
    for (int k = 0; k < 2; ++k)
        if (!src.next()) rt::detail::stop_at_end(src);
    const rt::Format record("(4F7.2,I2)");
    // The end is tested before each read, so a file of just its headers draws nothing.
    for (int k = 1; k <= max_segments && !src.at_end(); ++k) {
        const std::vector<rt::Item> seg = record.read(src, 5);
        if (std::get<int32_t>(seg[4]) == 0) continue;
        draw({k,
              {std::get<float>(seg[0]), std::get<float>(seg[1])},
              {std::get<float>(seg[2]), std::get<float>(seg[3])}});
    }
}

}  // namespace melvok
