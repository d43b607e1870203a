// The console programs' graphics library: the video configuration of the adapter, video modes
// by number, and drawing with a current colour and pen, over the same implementation as the
// graphic programs' library. Setting a graphics mode opens the PC's screen on the host;
// setting the start mode again hides it (the console goes on on the terminal; the host keeps
// its place in an input script).
#pragma once

#include <cstdint>
#include <string_view>

namespace pc::video {

// Adapter codes of the configuration.
enum Adapter : int {
    no_adapter = 0,
    cga = 0x02,
    ega = 0x04,
    vga = 0x08,
    mcga = 0x10,
    hercules = 0x20,
};
// Monitor codes.
enum Monitor : int {
    mono_monitor = 0x01,
    colour_monitor = 0x02,
    enhanced_colour = 0x04,
    analog_colour = 0x10,
};
// Mode numbers.
enum Mode : int {
    start_mode = -1,    // the mode in force when the program started (text)
    hercules_mono = 8,  // 720 x 348, 2 colours
    ega_mono = 15,      // 640 x 350, 2 colours
    ega_colour = 16,    // 640 x 350, 16 colours
    vga_colour = 18,    // 640 x 480, 16 colours
};

struct Config {
    int xpixels, ypixels;  // 0 in text mode
    int text_cols, text_rows;
    int colours;  // 0 in text mode
    int mode;     // the mode number in force (start_mode in text mode)
    int adapter, monitor;
};
Config config();

// Sets a mode; the result is the number of text rows of the mode, 0 when the adapter does not
// have it (and nothing changes).
int set_mode(int mode);
bool graphics_on();

// The drawing colour (above the mode's highest index: the highest). set_colour gives the
// previous one.
int set_colour(int c);
int colour();
void move_to(int x, int y);
void line_to(int x, int y);  // in the drawing colour, the pen ends at (x, y)
void rectangle(bool filled, int x1, int y1, int x2, int y2);  // filled: with the fill mask
void ellipse(bool filled, int x1, int y1, int x2, int y2);    // inside the bounding box
// Fills from (x, y) up to the colour `boundary`, in the drawing colour and fill mask; the
// result is 0 when nothing could be filled (the seed on the boundary or off the screen).
int flood_fill(int x, int y, int boundary);
// The 8 x 8 fill mask (bit 7 leftmost); null for solid.
void set_fill_mask(const uint8_t* mask);
void clear_screen();

// Text in a graphics mode, on the mode's text grid (8 x 16 cells at 640 x 480, 8 x 14 at
// 640 x 350, 9 x 14 at 720 x 348): position counted from 1, text in the text colour on colour
// 0, each cell painted whole.
void set_text_position(int row, int col);
void out_text(std::string_view cp437);
void set_text_colour(int c);  // + 16 blinks (shown steady in graphics)

}  // namespace pc::video
