// The current data reader on any bytes: it reads, or stops with an error, and never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/records/errstop.h"
#include "curcheck/adjust.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto src =
        pc::InFile::from_text("ADJUST.AUX", std::string(reinterpret_cast<const char*>(data), size));
    try {
        const curcheck::CurrentData d = curcheck::read_adjust(*src);
        curcheck::head_records(d);
        curcheck::station_records(d);
    } catch (const rt::ErrorStop&) {
    }
    return 0;
}
