// The colour index file.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

// Runs the colour reader on arbitrary bytes, where an error stop counts as normal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) { conc::read_colours(src); });
}
