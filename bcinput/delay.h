// DELAY: a wait of N seconds or hundredths by the time of day, bounded by 20000 readings of
// the clock. Between readings it sleeps instead of spinning.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace bcinput {

// The clock DELAY reads and the short sleep between two readings.
struct Clock {
    virtual ~Clock() = default;
    virtual pc::TimeOfDay now() = 0;
    virtual void pause() = 0;
};
// The PC's time of day, a millisecond's sleep between readings.
Clock& pc_clock();

// unit 1: seconds; any other: hundredths of a second.
void DELAY(int32_t n, int8_t unit, Clock& clock = pc_clock());

}  // namespace bcinput
