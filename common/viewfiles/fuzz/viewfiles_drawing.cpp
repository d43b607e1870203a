// The head and the segments of a segment drawing file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/viewfiles/viewfiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto head = pc::InFile::from_text("CRTEZ.AUX", text);
    const viewfiles::DrawingHead h = viewfiles::read_head(*head);
    // The title is cut at 81 characters and must hold no part of a line end.
    if (h.title.size() > 81 || h.title.find_first_of("\r\n") != std::string::npos) std::abort();
    // The head read has already taken lines from the first source, so the segments need a fresh
    // one.
    auto segs = pc::InFile::from_text("CRTEZ.AUX", text);
    // Five numbers take at least nine characters, as in "1 2 3 4 5".
    if (viewfiles::read_segments(*segs).size() > size / 9) std::abort();
    return 0;
}
