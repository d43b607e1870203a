// The isoline label file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("DOPUN2.AUX", std::string(reinterpret_cast<const char*>(data), size));
    // A record such as "1 2 3" takes five bytes, which bounds the count, with one to spare.
    if (isoview::read_labels(*f).size() > size / 5 + 1) std::abort();
    return 0;
}
