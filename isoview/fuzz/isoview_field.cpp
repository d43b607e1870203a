// The concentration field file, read for a grid whose size the first two bytes give.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int nx = 1 + data[0] % 64, ny = 1 + data[1] % 80;
    auto f = pc::InFile::from_text("REZUL.AUX",
                                   std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    if (isoview::read_field(*f, nx, ny).values.size() != static_cast<size_t>(nx) * ny) std::abort();
    return 0;
}
