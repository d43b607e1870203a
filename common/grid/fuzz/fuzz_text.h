// The frame of the exchange-file fuzz targets: the input as the text of a file, a reader run on
// it that may end in an error stop and in nothing else, and a check that aborts when a reader
// hands back what its limits forbid.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/records/errstop.h"
#include "platform/dosfile.h"

namespace fuzz {

template <class Reader>
int run(const uint8_t* data, size_t size, Reader read) {
    auto src =
        pc::InFile::from_text("FUZZ.AUX", std::string(reinterpret_cast<const char*>(data), size));
    try {
        read(*src);
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}

inline void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace fuzz
