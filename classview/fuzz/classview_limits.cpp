// The class limits of the isoline value file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("POINT.AUX", std::string(reinterpret_cast<const char*>(data), size));
    if (classview::read_limits(*f).size() > classview::max_limits) std::abort();
    return 0;
}
