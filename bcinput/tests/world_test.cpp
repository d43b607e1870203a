// The world window, its pixel mapping and DELAY's clock readings.
#include "bcinput/world.h"

#include <gtest/gtest.h>

#include <vector>

#include "bcinput/delay.h"

namespace bcinput {
namespace {

TEST(World, KnotsOnTheScreenFollowNxAndTheAspect) {
    struct Case {
        int16_t maxx, maxy;
        float aspect;
        int32_t nx, i, j;
        int x, y;
    };
    const Case cases[] = {
        {639, 349, 0.775f, 37, 1, 1, 12, 339},
        {639, 349, 0.775f, 37, 37, 30, 458, 86},
        {639, 479, 0.75f, 37, 1, 1, 12, 466},
    };
    for (const Case& c : cases) {
        screen.MAXX = c.maxx, screen.MAXY = c.maxy, screen.ASPECT = c.aspect;
        set_world(c.nx);
        EXPECT_FLOAT_EQ(screen.XW, 32.0f);
        EXPECT_FLOAT_EQ(screen.YW, 32.0f);
        EXPECT_EQ(WXTOSX(c.i * cell_width()), c.x) << c.i;
        EXPECT_EQ(WYTOSY(c.j * cell_height), c.y) << c.j;
    }
    // The top of the world is row 0, its bottom the row above MAXY.
    EXPECT_EQ(WYTOSY(screen.YW), 0);
    EXPECT_EQ(WYTOSY(0), 478);
}

// A clock that moves on by `step` hundredths at each reading.
struct StepClock final : Clock {
    int hundredth, step, readings = 0;
    StepClock(int start, int s) : hundredth(start), step(s) {}
    pc::TimeOfDay now() override {
        ++readings;
        pc::TimeOfDay t{10, 0, 0, hundredth, hundredth * 10};
        hundredth = (hundredth + step) % 100;
        return t;
    }
    void pause(int32_t ms) override { pauses.push_back(ms); }
    std::vector<int32_t> pauses;
};

TEST(Delay, WaitsOverTheWrapOfTheHundredthsAndEndsOnAStandingClock) {
    StepClock wrap(95, 1);
    DELAY(10, 0, wrap);
    EXPECT_EQ(wrap.readings, 11);  // 95 first, then 96 ... 99, 0 ... 5
    EXPECT_EQ(wrap.hundredth, 6);

    StepClock still(40, 0);
    DELAY(10, 0, still);
    EXPECT_EQ(still.readings, 20001);
}

// A clock that moves on by the time slept, from `start_ms` past a whole second.
struct SleepClock final : Clock {
    int32_t ms;
    int32_t pauses = 0;
    explicit SleepClock(int32_t start_ms) : ms(start_ms) {}
    pc::TimeOfDay now() override { return {10, 0, ms / 1000 % 60, ms / 10 % 100, ms % 1000}; }
    void pause(int32_t sleep_ms) override {
        ms += sleep_ms;
        ++pauses;
    }
};

TEST(Delay, SleepsOnceToTheTickThatEndsTheWait) {
    // Hundredths: from 4 ms into one, ten hundredths end at the tick 96 ms later, not before.
    SleepClock h(994);
    DELAY(10, 0, h);
    EXPECT_EQ(h.ms, 994 + 96);
    EXPECT_EQ(h.pauses, 1);  // one sleep, to the tick
    // Seconds: from 0.3 s into one, two seconds end 1.7 s later.
    SleepClock s(300);
    DELAY(2, 1, s);
    EXPECT_EQ(s.ms, 2000);
    EXPECT_EQ(s.pauses, 1);
}

}  // namespace
}  // namespace bcinput
