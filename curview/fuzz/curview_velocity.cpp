// The velocity grid file of the browser, for a grid of the size its first byte gives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "curview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int nx = 2 + data[0] % 8, ny = 1 + data[0] / 8 % 8;
    auto f = pc::InFile::from_text("DRAGA.AUX",
                                   std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const curview::Velocity v = curview::read_velocity(*f, nx, ny);
    const size_t n = static_cast<size_t>(nx) * ny;
    if (v.vx.size() != n || v.vy.size() != n) std::abort();
    return 0;
}
