// The location list reader (READREALS on each line) on any bytes: it reads, ends the list, or
// stops with an error, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bcinput/inputs.h"
#include "common/records/errstop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src = pc::InFile::from_text("BOUNCON.AUX",
                                     std::string(reinterpret_cast<const char*>(data), size));
    try {
        bcinput::read_locations(*src);
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}
