// The legend text file: three lines cut or filled to 78 columns.
#include "common/grid/concfiles.h"
#include "common/grid/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::run(data, size, [](pc::InFile& src) {
        std::vector<std::string> lines = conc::read_legend(src, 3, 78);
        fuzz::check(lines.size() == 3);
        for (const std::string& l : lines)
            fuzz::check(l.size() == 78 && l.find_first_of("\r\x1a") == std::string::npos);
    });
}
