/*
 * Answers programs' mouse calls from the one MouseDriver record held by the Machine singleton.
 * Until mouse_reset marks the driver present, status and count queries return zeros, and showing
 * or moving has no effect. Those queries call poll_mouse first, so input still pending is counted
 * in the answer.
 */
#include "platform/mouse.h"

#include <cstdlib>
#include <string_view>

#include "platform/machine.h"

namespace pc {

namespace {

Machine::MouseDriver& driver() {
    return Machine::get().mouse();
}

bool mouse_off() {
    const char* s = std::getenv("BASINKIT_MOUSE");
    return s && std::string_view(s) == "off";
}

// The press or release count of a button since its last query, with the place of the last.
MousePress counted(int button, bool presses) {
    if (!driver().present) return {0, 0, 0, 0};
    Machine::get().poll_mouse();
    Machine::MouseDriver& d = driver();
    // Only 1 selects the second slot; any other number falls to slot 0, so the two-element arrays
    // are never overrun.
    int i = button == 1 ? 1 : 0;
    int& count = presses ? d.presses[i] : d.releases[i];
    MousePress p{d.buttons, count, presses ? d.press_x[i] : d.release_x[i],
                 presses ? d.press_y[i] : d.release_y[i]};
    // count refers into the driver, so this starts the next interval; p already holds the old
    // value.
    count = 0;
    return p;
}

}  // namespace

MouseReset mouse_reset() {
    Machine::MouseDriver& d = driver();
    // Wiped before the setting is read, so a mouse turned off also loses its old state.
    d = Machine::MouseDriver{};
    if (mouse_off()) return {0, 0};
    d.present = true;
    Machine& m = Machine::get();
    d.reset_mode = m.video_mode_byte();
    bool g = m.graphics_on();
    d.x = g ? m.framebuffer().width / 2 : 320;
    d.y = g ? m.framebuffer().height / 2 : 100;
    return {-1, 2};
}

void mouse_show() {
    if (driver().present) driver().visible = true;
}

void mouse_hide() {
    driver().visible = false;
}

MouseStatus mouse_status() {
    if (!driver().present) return {0, 0, 0};
    Machine::get().poll_mouse();
    const Machine::MouseDriver& d = driver();
    return {d.buttons, d.x, d.y};
}

void mouse_set_position(int x, int y) {
    Machine& m = Machine::get();
    Machine::MouseDriver& d = driver();
    if (!d.present) return;
    bool g = m.graphics_on();
    // Text mode uses a 640 x 200 space: x = 700 becomes 639.
    int maxx = g ? m.framebuffer().width - 1 : 639, maxy = g ? m.framebuffer().height - 1 : 199;
    d.x = x < 0 ? 0 : x > maxx ? maxx : x;
    d.y = y < 0 ? 0 : y > maxy ? maxy : y;
}

MousePress mouse_press(int button) {
    return counted(button, true);
}

MousePress mouse_release(int button) {
    return counted(button, false);
}

uint8_t video_mode_byte() {
    return Machine::get().video_mode_byte();
}

void set_video_mode_byte(uint8_t value) {
    Machine::get().set_video_mode_byte(value);
}

}  // namespace pc
