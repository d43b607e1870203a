// The drawing primitives of the PC's graphics modes, over an indexed framebuffer. One
// implementation serves the graphic programs (graph.h) and the console programs' graphics
// library (video.h).
//
// Coordinates are relative to the viewport and may be anything an int holds (±10^9 and more):
// every shape is clipped per pixel to the viewport (when clipping is on) and to the screen,
// with the arithmetic done in 64 bits or in double. Colours are framebuffer indices; a colour
// above the mode's largest selects the largest, a negative one selects 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/adapter.h"

namespace pc {

struct Font;

// The pixels of a screen: one byte per pixel, row after row, and the palette that maps the
// indices to colours when the screen is shown.
struct Framebuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Palette palette{};
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Point {
    int x, y;
};

// An 8 x 8 fill pattern, one byte per row from the top, bit 7 leftmost; a set bit is drawn in
// the fill colour, a clear bit in colour 0. Patterns are anchored to absolute screen
// coordinates: pixel (X, Y) of the screen uses bit 7 - X mod 8 of row Y mod 8.
using Pattern = std::array<uint8_t, 8>;

enum class FillStyle {
    empty,      // everything in colour 0
    solid,      // everything in the fill colour
    close_dot,  // the standard close-dot pattern
    user,       // the pattern given to set_fill_pattern
};

enum class HJustify { left, centre };
enum class VJustify { top, centre };
enum class PutMode { copy, exclusive_or };

// A saved rectangle of pixels (get_image); pixels outside the screen were read as 0.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

struct Viewport {
    int left, top, right, bottom;  // screen coordinates, inclusive
    bool clip;
};

// A pixel coordinate from a computed real: cut toward zero and held within ±10^9, so that no
// conversion of a huge or non-finite value to int can go wrong (NaN gives -10^9).
int pixel_of(double v);

class Graphics {
  public:
    // Draws on `fb`, which must outlive this object; `colours` is the mode's colour count.
    // The framebuffer's pixels are made to fit its width and height (reset()).
    Graphics(Framebuffer& fb, int colours, int xasp, int yasp);

    // The state a mode starts in: screen cleared to 0 (its pixels sized to the framebuffer's
    // width and height), viewport the whole screen with clipping on, drawing colour and solid
    // fill in the largest colour, thickness 1, text left and top, palette the mode's default.
    void reset();
    // A new mode on the framebuffer (its width and height set by the caller), then reset().
    void set_mode(int colours, int xasp, int yasp);

    int max_x() const { return fb_.width - 1; }
    int max_y() const { return fb_.height - 1; }
    int max_colour() const { return colours_ - 1; }
    int xasp() const { return xasp_; }
    int yasp() const { return yasp_; }

    // Viewport in screen coordinates (corners in any order are not put right: left <= right
    // and top <= bottom are expected; an empty or off-screen viewport draws nothing).
    void set_viewport(int left, int top, int right, int bottom, bool clip);
    const Viewport& viewport() const { return vp_; }
    void clear_viewport();  // the viewport in colour 0
    void clear_device();    // the whole screen in colour 0

    void set_colour(int c);
    int colour() const { return colour_; }
    void set_fill_style(FillStyle style, int colour);
    void set_fill_pattern(const Pattern& p, int colour);  // style becomes user
    FillStyle fill_style() const { return fill_; }
    int fill_colour() const { return fill_colour_; }
    void set_thickness(int t);  // 1 or 3
    int thickness() const { return thick_; }

    // Lines in the drawing colour and thickness; both end points are drawn.
    void line(int x1, int y1, int x2, int y2);
    void rectangle(int left, int top, int right, int bottom);
    // Filled with the fill, no outline.
    void bar(int left, int top, int right, int bottom);
    // A flat three-dimensional bar (depth 0, no top): the bar filled, then outlined.
    void flat_bar(int left, int top, int right, int bottom);
    // Lines through the points in order, not closed.
    void draw_poly(std::span<const Point> pts);
    // The polygon filled (even-odd, pixel centres) and outlined, closed.
    void fill_poly(std::span<const Point> pts);
    // Radius r across; the vertical radius is r * xasp / yasp (cut toward zero).
    void circle(int x, int y, int r);
    void ellipse(int x, int y, int rx, int ry);
    // Filled with the fill and outlined in the drawing colour.
    void fill_ellipse(int x, int y, int rx, int ry);
    void put_pixel(int x, int y, int c);
    // A character cell of w x h dots at (x, y), its top left: the dots of `ch` that are set
    // (cell_dot) in colour c, the others in 0, each clipped as put_pixel() clips.
    void put_cell(int x, int y, int w, int h, const Font& font, uint8_t ch, int c);
    // The pixel's colour; 0 outside the screen. Not limited by the viewport's clipping.
    int get_pixel(int x, int y) const;
    // Fills from the seed everything 4-connected to it that is not `border`, inside the
    // viewport. A seed outside the viewport or on the border colour changes nothing. A solid
    // fill takes pixels of its own colour as filled already: it does not spread through them,
    // and from a seed of that colour it ends at once.
    void flood_fill(int x, int y, int border);

    // The box's pixels (corners in any order). A box of more than 2^24 pixels is not saved:
    // the image is empty, and putting it back does nothing.
    Image get_image(int left, int top, int right, int bottom) const;
    void put_image(int left, int top, const Image& img, PutMode mode);

    const Palette& palette() const { return fb_.palette; }
    void set_palette(int index, uint8_t value);  // value taken as 6 bits

    // Text in the 8 x 8 font, in the drawing colour, only the set dots drawn.
    void set_text_justify(HJustify h, VJustify v);
    void out_text_xy(int x, int y, std::string_view text);
    int text_width(std::string_view text) const { return 8 * static_cast<int>(text.size()); }
    int text_height(std::string_view) const { return 8; }

    // Whether anything was drawn since the last call (the host then shows the screen again).
    bool take_changed();

  private:
    void plot(long long x, long long y, int c);  // viewport-relative, clipped
    void span(long long y, long long x1, long long x2, bool fill);
    void thin_line(long long x1, long long y1, long long x2, long long y2);
    int fill_at(long long sx, long long sy) const;  // the fill's colour at a screen pixel
    bool visible(long long sx, long long sy) const;
    void ellipse_rows(long long cx, long long cy, long long rx, long long ry, bool fill,
                      bool outline);

    Framebuffer& fb_;
    int colours_, xasp_, yasp_;
    Viewport vp_{};
    int colour_ = 0;
    FillStyle fill_ = FillStyle::solid;
    int fill_colour_ = 0;
    Pattern user_{};
    int thick_ = 1;
    HJustify hj_ = HJustify::left;
    VJustify vj_ = VJustify::top;
    bool changed_ = true;
};

}  // namespace pc
