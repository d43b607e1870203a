/*
 * Reads the local wall-clock time and passes waits on to the one Machine.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

#include "platform/machine.h"

namespace pc {

TimeOfDay time_of_day() {
    using namespace std::chrono;
    // One reading serves both the seconds and the milliseconds, so they belong to the same
    // instant; 987 ms gives hundredth 98.
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return {tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms / 10), static_cast<int>(ms)};
}

void delay_ms(int ms) {
    Machine::get().delay(ms);
}

}  // namespace pc
