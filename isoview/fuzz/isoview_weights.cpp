// The component weight file, read for the component number the first byte gives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const long k = static_cast<int8_t>(data[0]);
    auto f = pc::InFile::from_text("TEZINE.AUX",
                                   std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const isoview::Scaling s = isoview::read_scaling(*f, k);
    if (k < 1 && (s.base != 0.0 || s.factor != 1.0)) std::abort();
    return 0;
}
