// The current data file as the browser and the station editor read it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "curview/files.h"

// Tries every input with and without stations and aborts when an accepted file breaks the limits
// promised in files.h. Each accepted station is also formatted, so that extreme values reach the
// fixed buffer of stationrecord.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool withstations : {false, true}) {
        auto f = pc::InFile::from_text("ADJUST.AUX", text);
        if (const auto a = curview::read_adjust(*f, withstations)) {
            if (a->nx < 2 || a->ny < 1 || a->ny > 80 || a->nx * a->ny > 5000) std::abort();
            if (a->codes.size() != static_cast<size_t>(a->nx) * a->ny || !std::isfinite(a->step))
                std::abort();
            if (a->stations.size() > 30 || (!withstations && !a->stations.empty())) std::abort();
            for (const auto& s : a->stations) curview::stationrecord(s);
        }
    }
    return 0;
}
