#include "bcinput/delay.h"

namespace bcinput {

namespace {

struct PcClock final : Clock {
    pc::TimeOfDay now() override { return pc::time_of_day(); }
    void pause() override { pc::delay_ms(1); }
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
    auto field = [&] {
        const pc::TimeOfDay t = clock.now();
        return seconds ? t.second : t.hundredth;
    };
    const int32_t t0 = field();
    for (int32_t count = 1;;) {
        clock.pause();
        int32_t t1 = field();
        if (t1 < t0) t1 += period;
        if (t1 - t0 >= n) return;
        if (++count > max_readings) return;
    }
}

}  // namespace bcinput
