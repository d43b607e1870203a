// The list-directed reader on any text: it gives items or an error stop, nothing else.
#include "common/records/listread.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/errstop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto src = pc::InFile::from_text("FUZZ.AUX", text);
    for (std::string_view kinds : {"iiiirr", "r", "iir", "rrrrrrrrrr"}) {
        try {
            while (rt::try_read_list(*src, kinds)) {
            }
            src->rewind();
            rt::read_list(*src, kinds);
        } catch (const rt::ErrorStop&) {
        }
        src->rewind();
    }
    return 0;
}
