// The PC itself, one per process: the adapter, the text screen, the graphics framebuffer, the
// key queue, the mouse driver and the host that shows it all. The library faces (graph.h,
// textcon.h, keyboard.h, mouse.h, video.h, clock.h, snapshot.h) are thin layers over it.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/adapter.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/textcells.h"

namespace pc {

class Machine {
  public:
    static Machine& get() {
        static Machine m;
        return m;
    }

    const Adapter& adapter() const { return *adapter_; }
    TextCells& cells() { return cells_; }

    // Enters a graphics mode of `width` x `height` in `colours`; false when no host can show
    // it (error() says why). The framebuffer is cleared and the drawing state reset.
    bool enter_graphics(int width, int height, int colours, int xasp, int yasp, uint8_t mode_byte);
    // Back to text mode: the text screen is blanked, as a mode change does.
    void enter_text();
    bool graphics_on() const { return graphics_on_; }
    Graphics& graphics() { return gfx_; }
    const Framebuffer& framebuffer() const { return fb_; }
    const std::string& error() const { return error_; }
    // Hides the host's screen (the console programs' return to their start mode).
    void hide_host();
    // The BIOS data byte of the current video mode (segment 40h, offset 49h).
    uint8_t video_mode_byte() const { return mode_byte_; }
    void set_video_mode_byte(uint8_t b) { mode_byte_ = b; }

    // Input. Each wait presents the screen first.
    Key read_key();
    bool key_waiting();
    uint8_t shift_state() const { return shift_; }

    struct MouseDriver {
        bool present = false;
        bool visible = false;
        uint8_t reset_mode = 0;  // the video-mode byte the driver read at its last reset
        int x = 0, y = 0;
        int buttons = 0;
        int presses[2] = {0, 0}, releases[2] = {0, 0};
        int press_x[2] = {0, 0}, press_y[2] = {0, 0};
        int release_x[2] = {0, 0}, release_y[2] = {0, 0};
    };
    MouseDriver& mouse() { return mouse_; }
    void poll_mouse();              // takes pending mouse input into the driver
    void warp_mouse(int x, int y);  // the driver's position set by the program

    void delay(int ms);
    // The screen as shown, rendered (text mode drawn in the adapter's font).
    const Framebuffer& shown();
    bool snapshot(const std::string& name);

  private:
    Machine();
    uint8_t text_mode_byte() const;
    Host* host(const char* why);  // opened on first use; null when none can be opened
    void present();
    void take(const Event& e);
    void no_display(const char* why);
    bool text_changed();  // since the last rendering; takes the new state as rendered  // input
                          // asked of a PC without a screen: ends the run

    const Adapter* adapter_;
    TextCells cells_;
    Framebuffer fb_;             // graphics mode
    Framebuffer text_fb_;        // text mode, rendered for showing
    Framebuffer text_blink_fb_;  // the same with blinking cells dark
    bool blinking_ = false;
    bool presented_ = false;  // the host shows the current mode
    Graphics gfx_;            // over fb_
    bool graphics_on_ = false;
    // The text screen as last rendered (cells, cursor), to see whether it changed.
    std::array<Cell, TextCells::cols * TextCells::rows> rendered_{};
    int rendered_cursor_ = -1;
    bool text_rendered_ = false;
    bool text_dirty_ = true;  // rendered anew since the host last showed it
    std::unique_ptr<Host> host_;
    bool host_failed_ = false;
    std::string error_;
    std::deque<Key> keys_;
    uint8_t shift_ = 0;
    MouseDriver mouse_;
    int snapshot_count_ = 0;
    uint8_t mode_byte_;
};

}  // namespace pc
