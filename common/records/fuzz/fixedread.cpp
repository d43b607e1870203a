// The fixed-column reader on any text under the layouts of the exchange files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/errstop.h"
#include "common/records/format.h"

// Reads the same text with read_fixed() once per layout, until the source is used up or an error
// stop ends that layout, then rewinds it. Only ErrorStop is caught, so a std::logic_error would
// end the run. The layout with count 0 also advances, since each read takes a record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto src = pc::InFile::from_text("FUZZ.AUX", text);
    struct Layout {
        const char* fmt;
        int count;
    };
    for (Layout l : {Layout{"(5E12.6)", 7},
                     {"(80I1)", 80},
                     {"(10E10.4)", 0},
                     {"(2I4,E11.4)", 6},
                     {"(A60)", 2},
                     {"(1X,I2,3X,F8.2)", 4}}) {
        try {
            while (!src->at_end()) rt::read_fixed(*src, l.fmt, l.count);
        } catch (const rt::ErrorStop&) {
        }
        src->rewind();
    }
    return 0;
}
