// The natural border file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/viewfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f = pc::InFile::from_text("GRANICA.AUX",
                                   std::string(reinterpret_cast<const char*>(data), size));
    // A record holds five numbers, each at least a digit and a separator.
    if (viewfiles::read_border(*f).size() > size / 9 + 1) std::abort();
    return 0;
}
