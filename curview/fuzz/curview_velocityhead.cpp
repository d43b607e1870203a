// The head of the velocity form of the drawing file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/viewfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("CRTEZ.AUX", std::string(reinterpret_cast<const char*>(data), size));
    const viewfiles::VelocityHead h = viewfiles::read_velocity_head(*f);
    if (h.title.size() > 81) std::abort();
    if ((h.v || h.l) && !h.extent) std::abort();
    if (h.l && !h.v) std::abort();
    return 0;
}
