// The concentration grid file: its two header lines and the knot code grid.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        conc::GridHead g = conc::read_grid_head(src);
        fuzz::check(g.nx >= 1 && g.ny >= 1 && g.ny <= 80 && int64_t{g.nx} * g.ny <= 5000);
        std::vector<int32_t> codes = conc::read_knot_codes(src, g.nx, g.ny);
        fuzz::check(codes.size() == static_cast<size_t>(g.nx) * static_cast<size_t>(g.ny));
        for (int32_t c : codes) fuzz::check(c >= 0 && c <= 9);
    });
}
