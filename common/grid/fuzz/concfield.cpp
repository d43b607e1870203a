// A field block: a first line "NX NY" for the grid, then the header and the rows.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"
#include "common/records/listread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        std::vector<rt::Item> dims = rt::read_list(src, "ii");
        int32_t nx = std::get<int32_t>(dims[0]), ny = std::get<int32_t>(dims[1]);
        conc::read_field_header(src, true);
        std::vector<float> c = conc::read_field_rows(src, nx, ny);
        fuzz::check(nx >= 1 && ny >= 1 && ny <= 80 && int64_t{nx} * ny <= 5000 &&
                    c.size() == static_cast<size_t>(nx) * static_cast<size_t>(ny));
    });
}
