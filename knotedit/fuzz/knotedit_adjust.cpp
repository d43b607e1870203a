// The head and knot code grid of the current data file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "knotedit/files.h"

// Refused input is a normal result. Accepted input must keep the limits that the editor relies on,
// or the run aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto f =
        pc::InFile::from_text("ADJUST.AUX", std::string(reinterpret_cast<const char*>(data), size));
    if (const auto a = knotedit::read_adjust(*f)) {
        if (a->nx < 2 || a->ny < 1 || a->ny > 80 || a->nx * a->ny > 5000) std::abort();
        if (a->codes.size() != static_cast<size_t>(a->nx) * a->ny) std::abort();
        if (a->line1.size() > 80 || a->line2.size() > 80) std::abort();
        // Codes above 9 would not fit the one digit that writecentre gives each knot.
        for (const uint8_t c : a->codes)
            if (c > 9) std::abort();
    }
    return 0;
}
