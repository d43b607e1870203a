// The grid mask reader on any bytes: the limits are checked before the codes are stored.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bcinput/inputs.h"
#include "common/records/errstop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src =
        pc::InFile::from_text("ZATON.AUX", std::string(reinterpret_cast<const char*>(data), size));
    try {
        bcinput::read_grid_mask(*src);
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}
