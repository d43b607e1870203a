// The mouse driver, in framebuffer pixels. BASINKIT_MOUSE=off gives a machine without one.
// The driver's own cursor is never drawn; positions follow the host's pointer (window) or the
// input script (headless).
#pragma once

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

}  // namespace pc
