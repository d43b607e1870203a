// What a host is to the PC: it shows the screen and hands over input. The PC's state lives in
// the machine (machine.h); a host only renders and delivers events.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/adapter.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace pc {

// The screen as it is shown: in graphics mode the framebuffer, in text mode the cells drawn
// in the adapter's font. In text mode `blink_off` is the same screen with the blinking cells
// in their dark phase (null when nothing blinks), and the cursor is a bar of `cursor_colour`
// (width 0: no cursor), drawn by the host.
struct Shown {
    const Framebuffer* fb;
    const Framebuffer* blink_off;
    int cursor_x, cursor_y, cursor_w, cursor_h;
    uint8_t cursor_colour;
};

struct KeyEvent {
    Key key;
};
struct MouseMove {
    bool relative;  // dx, dy from the driver's position, else an absolute position
    int x, y;       // framebuffer pixels
};
struct MouseButton {
    int button;  // 0 left, 1 right
    bool down;
};
struct SnapshotMark {
    std::string name;
};
using Event = std::variant<KeyEvent, MouseMove, MouseButton, SnapshotMark>;

// What the program is waiting for when it asks the host for input.
enum class Want {
    key,         // a key, as long as it takes (events before it are taken as they come)
    key_poll,    // whether a key is waiting
    mouse_poll,  // the mouse driver's state
};

struct Request {
    Want want;
    int timeout_ms;     // -1: as long as it takes
    const char* why;    // the wait, for the message when a script has no more input
    bool mouse_driver;  // the program has a mouse driver (reset and present)
};

class Host {
  public:
    virtual ~Host() = default;
    // Shows the screen (called whenever the program waits and the screen changed).
    virtual void present(const Shown& s) = 0;
    // The next event, or nothing after the timeout. The headless host hands out its script
    // entries by what is wanted (a mouse entry to the mouse poll, a key or a snapshot mark to a
    // key wait or poll) and ends the program when a wait finds the script exhausted.
    virtual std::optional<Event> next_event(const Request& r) = 0;
    // The screen is not wanted for now (a console program back in its text mode); the next
    // present() shows it again. Input not yet taken stays.
    virtual void hide() {}
};

// The host BASINKIT_DISPLAY chooses (default: the window where a display can be opened, else
// headless when BASINKIT_INPUT names a script). Null when none can be opened; `error` then
// says why, short enough to stand in the message box of a failed graphics start-up.
std::unique_ptr<Host> open_host(const Adapter& a, std::string& error);
// The hosts themselves (platform/host/).
std::unique_ptr<Host> open_window_host(const Adapter& a, std::string& error);
std::unique_ptr<Host> open_headless_host(const Adapter& a, std::string& error);

}  // namespace pc
