// The excluded point list on the example's 40 x 30 grid.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        std::vector<conc::Point> pts = conc::read_excluded(src, 1000, 40, 30);
        fuzz::check(pts.size() <= 1000);
        for (const conc::Point& p : pts)
            fuzz::check(p.i >= 1 && p.i <= 40 && p.j >= 1 && p.j <= 30);
    });
}
