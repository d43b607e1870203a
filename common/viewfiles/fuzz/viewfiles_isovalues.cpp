// The isoline values of the viewers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/isovalues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("POINT.AUX", std::string(reinterpret_cast<const char*>(data), size));
    // No input may give more than nine values; abort() makes the fuzzer report the input that
    // does.
    if (viewfiles::read_isovalues(*f).size() > viewfiles::max_isovalues) std::abort();
    return 0;
}
