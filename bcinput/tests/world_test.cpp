// The world window, its pixel mapping and DELAY's clock readings.
#include "bcinput/world.h"

#include <gtest/gtest.h>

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
        pc::TimeOfDay t{10, 0, 0, hundredth};
        hundredth = (hundredth + step) % 100;
        return t;
    }
    void pause() override {}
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

}  // namespace
}  // namespace bcinput
