// The legend title from the legend text file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "isoview/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("LEGEND.AUX", std::string(reinterpret_cast<const char*>(data), size));
    const auto t = isoview::read_legend_title(*f);
    // Having no title is a valid outcome; a title must fit 20 characters and carry no line end
    // over from the file.
    if (t && (t->size() > 20 || t->find_first_of("\r\n") != std::string::npos)) std::abort();
    return 0;
}
