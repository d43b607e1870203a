// The overlay reader on any bytes: it either hands on segments whose line records can be
// formatted, or stops with an error stop; it never loops or crashes.
#include "classpoly/overlay.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "classpoly/drawing.h"
#include "common/records/errstop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src =
        pc::InFile::from_text("CRTEZV.AUX", std::string(reinterpret_cast<const char*>(data), size));
    try {
        melvok::read_overlay(*src, [](const melvok::Segment& s) {
            const melvok::Vertex v[] = {s.a, s.b};
            melvok::polygon_record(0, v);
        });
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}
