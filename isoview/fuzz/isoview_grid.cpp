// The concentration grid file of the browser.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("IZVOR.AUX", std::string(reinterpret_cast<const char*>(data), size));
    if (const auto g = isoview::read_grid(*f)) {
        // A refused grid is a valid outcome. An accepted one must keep the reader's limits and
        // hold one code per knot, even if the input ends before the codes do.
        if (g->nx < 2 || g->ny < 1 || g->ny > 80 || g->nx * g->ny > 5000) std::abort();
        if (g->codes.size() != static_cast<size_t>(g->nx) * g->ny || !std::isfinite(g->step))
            std::abort();
    }
    return 0;
}
