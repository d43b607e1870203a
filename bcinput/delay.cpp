#include "bcinput/delay.h"

#include <algorithm>

namespace bcinput {

namespace {

struct PcClock final : Clock {
    pc::TimeOfDay now() override { return pc::time_of_day(); }
    void pause(int32_t ms) override { pc::delay_ms(ms); }
};

constexpr int32_t max_readings = 20000;

}  // namespace

Clock& pc_clock() {
    static PcClock c;
    return c;
}

void DELAY(int32_t n, int8_t unit, Clock& clock) {
    const bool seconds = unit == 1;
    const int32_t period = seconds ? 60 : 100;
    const int32_t unit_ms = seconds ? 1000 : 10;
    // Each sleep lasts to the tick that would end the wait, as the milliseconds of the last
    // reading tell (every wake-up costs the process time); a clock that lags is read again.
    int32_t to_tick = 1;
    auto field = [&] {
        const pc::TimeOfDay t = clock.now();
        to_tick = std::max(1, unit_ms - t.millisecond % unit_ms);
        return seconds ? t.second : t.hundredth;
    };
    const int32_t t0 = field();
    for (int32_t count = 1, passed = 0;;) {
        const int32_t left = n - passed;
        clock.pause((left - 1) * unit_ms + to_tick);
        int32_t t1 = field();
        if (t1 < t0) t1 += period;
        passed = t1 - t0;
        if (passed >= n) return;
        if (++count > max_readings) return;
    }
}

}  // namespace bcinput
