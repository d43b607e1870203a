// The mouse driver, in framebuffer pixels. BASINKIT_MOUSE=off gives a machine without one.
// The driver's own cursor is never drawn; positions follow the host's pointer (window) or the
// input script (headless).
#pragma once

#include <cstdint>

namespace pc {

struct MouseReset {
    int status;   // 0 no driver, -1 (FFFFh) a driver is there
    int buttons;  // number of buttons
};
struct MouseStatus {
    int buttons;  // bit 0 left, bit 1 right
    int x, y;
};
struct MousePress {
    int buttons;  // the buttons down now
    int count;    // presses (or releases) of the button since the last query of it
    int x, y;     // position at the last of them
};

MouseReset mouse_reset();  // also hides the cursor; the position goes to the screen's centre
void mouse_show();
void mouse_hide();
MouseStatus mouse_status();
void mouse_set_position(int x, int y);
MousePress mouse_press(int button);  // 0 left, 1 right
MousePress mouse_release(int button);

// The BIOS data byte of the current video mode (segment 40h, offset 49h), which a mouse driver
// reads at its reset: 3 in colour text mode, 7 on a monochrome adapter, the mode's number in
// graphics (the Hercules card's graphics mode has none). Programs may write it, as the display
// frame's Hercules fix does before a reset.
uint8_t video_mode_byte();
void set_video_mode_byte(uint8_t value);

}  // namespace pc
