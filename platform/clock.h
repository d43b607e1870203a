// The time of day and waits. A delay presents the screen and sleeps; it never spins.
#pragma once

namespace pc {

struct TimeOfDay {
    int hour, minute, second, hundredth;
    int millisecond;  // within the second, 0..999 (the hundredth is its tens)
};
TimeOfDay time_of_day();
void delay_ms(int ms);

}  // namespace pc
