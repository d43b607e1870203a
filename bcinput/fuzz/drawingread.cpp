// The current drawing's reader on any bytes: it hands over vectors or stops with an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bcinput/picture.h"
#include "common/records/errstop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src =
        pc::InFile::from_text("CRTEZ.AUX", std::string(reinterpret_cast<const char*>(data), size));
    try {
        bcinput::read_current_drawing(*src, [](float, float, float, float) {});
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}
