// The text label file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/viewfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("OPASKA.AUX", std::string(reinterpret_cast<const char*>(data), size));
    // The test for an empty text must come first, because back() on an empty string is undefined.
    // The other limits are 80 characters and no line end.
    for (const auto& l : viewfiles::read_text_labels(*f))
        if (l.text.empty() || l.text.size() > 80 || l.text.find('\n') != std::string::npos ||
            l.text.back() == '\r')
            std::abort();
    return 0;
}
