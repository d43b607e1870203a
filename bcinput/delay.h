// DELAY: a wait of N seconds or hundredths by the time of day, bounded by 20000 readings of
// the clock. Between readings it sleeps instead of spinning: over the time that surely remains,
// then through the last unit to the clock's next tick, so it ends as the clock reaches N.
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
