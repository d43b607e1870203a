// The isoline values of the legend.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("POINT.AUX", std::string(reinterpret_cast<const char*>(data), size));
    // Nine is the reader's cap, so ten or more lines with numbers must still give nine values.
    if (isoview::read_isovalues(*f).size() > 9) std::abort();
    return 0;
}
