// The colour index reader on any bytes: it never stops and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bcinput/inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src =
        pc::InFile::from_text("INDCOL.DAT", std::string(reinterpret_cast<const char*>(data), size));
    bcinput::read_colour_indices(*src);
    return 0;
}
