// The polygon drawing.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "classview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("CRTEZB.AUX", std::string(reinterpret_cast<const char*>(data), size));
    const classview::Drawing d = classview::read_drawing(*f);
    if (d.title.size() > 80) std::abort();
    // Every vertex took at least one character of the file.
    size_t vertices = 0;
    for (const auto& p : d.polygons) {
        if (p.vertices.size() < 2) std::abort();
        vertices += p.vertices.size();
    }
    if (vertices > size) std::abort();
    return 0;
}
