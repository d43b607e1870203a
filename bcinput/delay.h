// DELAY: a wait of N seconds or hundredths by the time of day, bounded by 20000 readings of
// the clock. Between readings it sleeps instead of spinning, to the tick at which the clock
// reaches N by the milliseconds of its last reading, so it ends as the clock reaches N.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace bcinput {

// The clock DELAY reads and the sleep between two readings.
struct Clock {
    virtual ~Clock() = default;
    virtual pc::TimeOfDay now() = 0;
    virtual void pause(int32_t ms) = 0;
};
// The PC's time of day; between readings a sleep of `ms` milliseconds.
Clock& pc_clock();

// unit 1: seconds; any other: hundredths of a second.
void DELAY(int32_t n, int8_t unit, Clock& clock = pc_clock());

}  // namespace bcinput
