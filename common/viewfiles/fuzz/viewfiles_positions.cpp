// A position list file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/viewfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("TOCKE.AUX", std::string(reinterpret_cast<const char*>(data), size));
    // A pair takes at least three characters, as in "1 2", which bounds the number of positions by
    // the input size.
    if (viewfiles::read_positions(*f).size() > size / 3 + 1) std::abort();
    return 0;
}
