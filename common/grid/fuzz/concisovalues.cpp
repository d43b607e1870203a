// The isoline value file, as the class-polygon and plot programs read it (list-directed, at
// most 9) and as the isoline program reads it back (E12.4, as many as were found).
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        std::vector<float> list = conc::read_isovalues_list(src, 9);
        fuzz::check(list.size() <= 9);
        src.rewind();
        std::vector<float> fixed = conc::read_isovalues(src, static_cast<int>(list.size()));
        fuzz::check(fixed.size() == list.size());
    });
}
