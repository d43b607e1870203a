#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font.h"

namespace pc {

namespace {

constexpr Pattern close_dot_pattern = {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00};
constexpr long long max_image_pixels = 1 << 24;

// floor(a / b) for b > 0, without overflow for the products of two coordinates; in 64 bits
// when a fits them, as it does unless a line starts far off the screen.
long long floor_div(__int128 a, long long b) {
    if (a >= INT64_MIN && a <= INT64_MAX) {
        const auto a64 = static_cast<long long>(a);
        return a64 / b - ((a64 % b != 0 && a64 < 0) ? 1 : 0);
    }
    __int128 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return static_cast<long long>(q);
}

// A box of screen pixels, edges included.
struct Box {
    int left, top, right, bottom;
};

// The pixels drawing may change: the screen, cut to the viewport when clipping is on (left >
// right or top > bottom when there are none).
inline Box drawable(const Framebuffer& fb, const Viewport& vp) {
    if (!vp.clip) return {0, 0, fb.width - 1, fb.height - 1};
    return {std::max(0, vp.left), std::max(0, vp.top), std::min(fb.width - 1, vp.right),
            std::min(fb.height - 1, vp.bottom)};
}

// Fills the 4-connected region of open pixels around the seed within the box, a run of a row
// at a time: `open(x, y)` tells whether a pixel is still to be filled, `fill(y, x1, x2)` fills
// a run, after which its pixels are no longer open. Each entry of the stack is a row to scan
// over the columns of a run just filled beside it; only the parts of a new run that reach
// past that run are scanned again on the side it came from.
template <class Open, class Fill>
void fill_region(int seed_x, int seed_y, const Box& box, Open open, Fill fill) {
    struct Segment {
        int y, x1, x2, dy;  // row y over x1..x2, beside the filled run x1..x2 of row y - dy
    };
    std::vector<Segment> stack;
    auto push = [&](int y, int x1, int x2, int dy) {
        if (y >= box.top && y <= box.bottom) stack.push_back({y, x1, x2, dy});
    };
    push(seed_y + 1, seed_x, seed_x, 1);
    push(seed_y, seed_x, seed_x, -1);  // the seed's row first, as if from the row below
    while (!stack.empty()) {
        const Segment g = stack.back();
        stack.pop_back();
        int x = g.x1, start = x;
        if (open(x, g.y)) {
            while (start > box.left && open(start - 1, g.y)) --start;
        } else {
            do ++x;
            while (x <= g.x2 && !open(x, g.y));
            start = x;
        }
        while (x <= g.x2) {
            int end = x;  // start..end are open
            while (end < box.right && open(end + 1, g.y)) ++end;
            fill(g.y, start, end);
            push(g.y + g.dy, start, end, g.dy);
            if (start < g.x1) push(g.y - g.dy, start, g.x1 - 1, -g.dy);
            if (end > g.x2) push(g.y - g.dy, g.x2 + 1, end, -g.dy);
            x = end + 1;  // closed, or past the box
            do ++x;
            while (x <= g.x2 && !open(x, g.y));
            start = x;
        }
    }
}

}  // namespace

int pixel_of(double v) {
    constexpr double limit = 1e9;
    if (std::isnan(v)) return -static_cast<int>(limit);
    if (v > limit) return static_cast<int>(limit);
    if (v < -limit) return -static_cast<int>(limit);
    return static_cast<int>(v);  // cut toward zero
}

Graphics::Graphics(Framebuffer& fb, int colours, int xasp, int yasp)
    : fb_(fb), colours_(colours), xasp_(xasp), yasp_(yasp) {
    reset();
}

void Graphics::reset() {
    fb_.pixels.assign(static_cast<size_t>(fb_.width) * fb_.height, 0);
    fb_.palette = default_palette(colours_);
    vp_ = {0, 0, max_x(), max_y(), true};
    colour_ = max_colour();
    fill_ = FillStyle::solid;
    fill_colour_ = max_colour();
    user_.fill(0xFF);
    thick_ = 1;
    hj_ = HJustify::left;
    vj_ = VJustify::top;
    changed_ = true;
}

void Graphics::set_mode(int colours, int xasp, int yasp) {
    colours_ = colours, xasp_ = xasp, yasp_ = yasp;
    reset();
}

void Graphics::set_viewport(int left, int top, int right, int bottom, bool clip) {
    vp_ = {left, top, right, bottom, clip};
}

// Takes screen coordinates. The screen's bounds hold even with clipping off, which keeps writes
// inside the pixel array; the viewport's right and bottom edges are inclusive.
bool Graphics::visible(long long sx, long long sy) const {
    if (sx < 0 || sy < 0 || sx >= fb_.width || sy >= fb_.height) return false;
    if (!vp_.clip) return true;
    return sx >= vp_.left && sx <= vp_.right && sy >= vp_.top && sy <= vp_.bottom;
}

void Graphics::plot(long long x, long long y, int c) {
    long long sx = x + vp_.left, sy = y + vp_.top;
    if (!visible(sx, sy)) return;
    fb_.at(static_cast<int>(sx), static_cast<int>(sy)) = static_cast<uint8_t>(c);
    changed_ = true;
}

// The pattern is indexed by screen position, not by the shape's corner, so neighbouring fills join
// without a seam. Bit 7 is the leftmost dot: with row AAh, column 0 gets the fill colour and
// column 1 gets 0. Clear bits are painted as colour 0, so a pattern covers what was below it.
int Graphics::fill_at(long long sx, long long sy) const {
    const Pattern* p = nullptr;
    switch (fill_) {
        case FillStyle::empty:
            return 0;
        case FillStyle::solid:
            return fill_colour_;
        case FillStyle::close_dot:
            p = &close_dot_pattern;
            break;
        case FillStyle::user:
            p = &user_;
            break;
    }
    uint8_t row = (*p)[sy & 7];
    return (row & (0x80 >> (sx & 7))) ? fill_colour_ : 0;
}

// One row of viewport-relative pixels from x1 to x2 (any order), in the fill or the colour.
void Graphics::span(long long y, long long x1, long long x2, bool fill) {
    if (x1 > x2) std::swap(x1, x2);
    const Box box = drawable(fb_, vp_);
    const long long sy = y + vp_.top;
    if (sy < box.top || sy > box.bottom) return;
    const long long lo = std::max<long long>(x1 + vp_.left, box.left);
    const long long hi = std::min<long long>(x2 + vp_.left, box.right);
    if (lo > hi) return;
    uint8_t* const row = &fb_.at(0, static_cast<int>(sy));
    if (fill && fill_ != FillStyle::solid && fill_ != FillStyle::empty) {
        for (long long sx = lo; sx <= hi; ++sx) row[sx] = static_cast<uint8_t>(fill_at(sx, sy));
    } else {
        std::fill(row + lo, row + hi + 1, static_cast<uint8_t>(fill ? fill_at(lo, sy) : colour_));
    }
    changed_ = true;
}

void Graphics::clear_viewport() {
    // Borrows span's fill path to write colour 0, then puts the caller's fill style back.
    FillStyle f = fill_;
    fill_ = FillStyle::empty;
    for (long long y = 0; y <= static_cast<long long>(vp_.bottom) - vp_.top; ++y) {
        if (y + vp_.top >= fb_.height) break;
        if (y + vp_.top < 0) continue;
        span(y, 0, static_cast<long long>(vp_.right) - vp_.left, true);
    }
    fill_ = f;
}

void Graphics::clear_device() {
    std::fill(fb_.pixels.begin(), fb_.pixels.end(), 0);
    changed_ = true;
}

void Graphics::set_colour(int c) {
    colour_ = std::clamp(c, 0, max_colour());
}

void Graphics::set_fill_style(FillStyle style, int colour) {
    fill_ = style;
    fill_colour_ = std::clamp(colour, 0, max_colour());
}

void Graphics::set_fill_pattern(const Pattern& p, int colour) {
    user_ = p;
    set_fill_style(FillStyle::user, colour);
}

void Graphics::set_thickness(int t) {
    // Two widths exist: 2 gives 1, and anything from 3 up gives 3.
    thick_ = t >= 3 ? 3 : 1;
}

// A one-pixel line between viewport-relative points, both ends drawn. The minor coordinate is
// the exact one rounded half up, so only the part inside the screen is walked.
void Graphics::thin_line(long long x1, long long y1, long long x2, long long y2) {
    long long dx = x2 - x1, dy = y2 - y1;
    bool xmajor = std::llabs(dx) >= std::llabs(dy);
    if (xmajor ? dx < 0 : dy < 0) {
        std::swap(x1, x2), std::swap(y1, y2);
        dx = -dx, dy = -dy;
    }
    if (dx == 0 && dy == 0) {
        plot(x1, y1, colour_);
        return;
    }
    // The walked range, cut to the drawable pixels along the major axis; the minor axis is cut
    // pixel by pixel. Screen coordinates are the relative ones plus the viewport's corner.
    const Box box = drawable(fb_, vp_);
    const long long off = xmajor ? vp_.left : vp_.top, moff = xmajor ? vp_.top : vp_.left;
    const long long a = xmajor ? x1 : y1, b = xmajor ? x2 : y2;
    const long long lo = std::max(a, (xmajor ? box.left : box.top) - off);
    const long long hi = std::min(b, (xmajor ? box.right : box.bottom) - off);
    const long long mlo = xmajor ? box.top : box.left, mhi = xmajor ? box.bottom : box.right;
    if (lo > hi || mlo > mhi) return;
    const long long d = xmajor ? dx : dy, m = xmajor ? dy : dx, m0 = (xmajor ? y1 : x1) + moff;
    // minor(t) = m0 + floor(((t - a) * 2m + d) / 2d), divided once at the first step; each
    // further step adds 2m to the remainder, which |m| <= d keeps within one 2d of [0, 2d).
    const long long d2 = 2 * d, m2 = 2 * m;
    const __int128 n = static_cast<__int128>(lo - a) * m2 + d;
    long long q = floor_div(n, d2);
    long long rem = static_cast<long long>(n - static_cast<__int128>(q) * d2);
    uint8_t* const pixels = fb_.pixels.data();
    const long long stride = fb_.width;
    const auto c = static_cast<uint8_t>(colour_);
    bool drawn = false;
    for (long long t = lo; t <= hi; ++t) {
        const long long minor = m0 + q;
        if (minor >= mlo && minor <= mhi) {
            const long long major = t + off;
            pixels[xmajor ? minor * stride + major : major * stride + minor] = c;
            drawn = true;
        }
        rem += m2;
        if (rem >= d2)
            rem -= d2, ++q;
        else if (rem < 0)
            rem += d2, --q;
    }
    changed_ |= drawn;
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    thin_line(x1, y1, x2, y2);
    if (thick_ != 3) return;
    bool xmajor =
        std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
    // A thick line is three thin ones side by side, shifted across the longer axis: a mostly
    // horizontal line gets copies one row above and one below.
    for (int o : {-1, 1}) {
        if (xmajor)
            thin_line(x1, static_cast<long long>(y1) + o, x2, static_cast<long long>(y2) + o);
        else
            thin_line(static_cast<long long>(x1) + o, y1, static_cast<long long>(x2) + o, y2);
    }
}

void Graphics::rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

// Corners may come in any order and both edges are filled. No outline is drawn and the thickness
// has no effect.
void Graphics::bar(int left, int top, int right, int bottom) {
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    long long lo = std::max<long long>(t, -static_cast<long long>(vp_.top) - 1);
    long long hi = std::min<long long>(b, static_cast<long long>(fb_.height) - vp_.top);
    for (long long y = lo; y <= hi; ++y) span(y, left, right, true);
}

void Graphics::flat_bar(int left, int top, int right, int bottom) {
    bar(left, top, right, bottom);
    // Drawn after the bar so that the outline, in the drawing colour and thickness, stays on top.
    rectangle(left, top, right, bottom);
}

void Graphics::draw_poly(std::span<const Point> pts) {
    // One point makes no line, so it is plotted by itself; an empty list draws nothing.
    if (pts.size() == 1) plot(pts[0].x, pts[0].y, colour_);
    for (size_t i = 1; i < pts.size(); ++i) line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
}

// Fills row by row with the even-odd rule: the crossings of a row with the edges are sorted and
// filled pairwise, so a part enclosed twice stays unfilled. The outline comes last, closed from
// the last point to the first.
void Graphics::fill_poly(std::span<const Point> pts) {
    if (pts.empty()) return;
    long long ymin = pts[0].y, ymax = pts[0].y;
    for (const Point& p : pts)
        ymin = std::min<long long>(ymin, p.y), ymax = std::max<long long>(ymax, p.y);
    ymin = std::max<long long>(ymin, -static_cast<long long>(vp_.top) - 1);
    ymax = std::min<long long>(ymax, static_cast<long long>(fb_.height) - vp_.top);
    std::vector<double> xs;
    size_t n = pts.size();
    for (long long y = ymin; y <= ymax; ++y) {
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const Point& p = pts[i];
            const Point& q = pts[(i + 1) % n];
            // A horizontal edge has no single crossing and would divide by zero below; the outline
            // covers it.
            if (p.y == q.y) continue;
            long long ylo = std::min(p.y, q.y), yhi = std::max(p.y, q.y);
            // Counting an edge from its top row up to, but not including, its bottom row makes a
            // corner between two descending edges count once, which keeps the crossings paired.
            if (y < ylo || y >= yhi) continue;  // the lower end of an edge belongs to the next
            // For the corners (0,0), (8,0), (0,4), row 1 crosses the slanted edge at 8 + 1 * -8 /
            // 4 = 6 and the left one at 0, so 0 to 6 is filled.
            xs.push_back(p.x + static_cast<double>(y - p.y) * (static_cast<double>(q.x) - p.x) /
                                   (static_cast<double>(q.y) - p.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            span(y, static_cast<long long>(std::ceil(xs[i])),
                 static_cast<long long>(std::floor(xs[i + 1])), true);
    }
    draw_poly(pts);
    line(pts.back().x, pts.back().y, pts.front().x, pts.front().y);
}

// The rows of an ellipse about (cx, cy): each row j has the half width w(j), the exact one
// rounded; the outline of a row joins it to the next row out, so the curve has no gaps. Only
// the rows on the screen are visited.
void Graphics::ellipse_rows(long long cx, long long cy, long long rx, long long ry, bool fill,
                            bool outline) {
    rx = std::llabs(rx), ry = std::llabs(ry);
    auto w = [&](long long j) -> long long {
        if (j > ry) return -1;
        // A flat ellipse is one row of full width; the division below needs ry above 0.
        if (ry == 0) return rx;
        double f = static_cast<double>(j) / static_cast<double>(ry);
        return static_cast<long long>(
            std::floor(static_cast<double>(rx) * std::sqrt(1.0 - f * f) + 0.5));
    };
    long long lo = std::max(-ry, -static_cast<long long>(vp_.top) - 1 - cy);
    long long hi = std::min(ry, static_cast<long long>(fb_.height) - vp_.top - cy);
    // The fill goes first because the outline must overwrite its edge pixels.
    if (fill)
        for (long long j = lo; j <= hi; ++j) {
            long long wj = w(std::llabs(j));
            span(cy + j, cx - wj, cx + wj, true);
        }
    if (!outline) return;
    for (long long j = lo; j <= hi; ++j) {
        long long aj = std::llabs(j), wj = w(aj);
        // The outermost rows have no further row to join, so they are drawn as one closed span.
        if (aj == ry) {
            span(cy + j, cx - wj, cx + wj, false);
            continue;
        }
        // With both radii 5, row 4 has half width 3 and row 5 has 0, so row 4 is drawn from 1 to 3
        // on each side and meets row 5. Where the next row is equally wide, the minimum leaves the
        // one edge pixel.
        long long inner = std::min(w(aj + 1) + 1, wj);
        span(cy + j, cx + inner, cx + wj, false);
        span(cy + j, cx - wj, cx - inner, false);
    }
}

void Graphics::circle(int x, int y, int r) {
    long long rr = std::llabs(static_cast<long long>(r));
    // The radius is measured horizontally; the vertical one shrinks by xasp / yasp to look round.
    // At an aspect of 1 to 2, radius 40 gives 20 rows. The 64-bit rr keeps the product from
    // overflowing.
    ellipse_rows(x, y, rr, rr * xasp_ / yasp_, false, true);
}

void Graphics::ellipse(int x, int y, int rx, int ry) {
    ellipse_rows(x, y, rx, ry, false, true);
}

void Graphics::fill_ellipse(int x, int y, int rx, int ry) {
    ellipse_rows(x, y, rx, ry, true, true);
}

void Graphics::put_pixel(int x, int y, int c) {
    plot(x, y, std::clamp(c, 0, max_colour()));
}

void Graphics::put_cell(int x, int y, int w, int h, const Font& font, uint8_t ch, int c) {
    const auto colour = static_cast<uint8_t>(std::clamp(c, 0, max_colour()));
    // The part of the cell on the screen and, when clipping, in the viewport.
    const Box box = drawable(fb_, vp_);
    const long long x0 = static_cast<long long>(x) + vp_.left;
    const long long y0 = static_cast<long long>(y) + vp_.top;
    const long long lo = std::max<long long>(x0, box.left);
    const long long hi = std::min<long long>(x0 + w - 1, box.right);
    const long long top = std::max<long long>(y0, box.top);
    const long long bottom = std::min<long long>(y0 + h - 1, box.bottom);
    if (lo > hi || top > bottom) return;
    const int first = static_cast<int>(lo - x0), last = static_cast<int>(hi - x0);
    // A row whose first eight dots are all on the screen takes them from the table at once.
    const bool whole_glyph = first == 0 && last >= 7;
    // Copies in locals, which the stores of pixels cannot change.
    const Font f = font;
    const size_t stride = static_cast<size_t>(fb_.width);
    uint8_t* row = &fb_.at(static_cast<int>(lo), static_cast<int>(top));
    changed_ = true;
    if (whole_glyph && last == 7) {  // the usual cell, eight dots wide and all in sight
        for (long long sy = top; sy <= bottom; ++sy, row += stride)
            put_eight_dots(row,
                           static_cast<uint8_t>(cell_row(f, ch, static_cast<int>(sy - y0)) >> 8),
                           colour, 0);
        return;
    }
    for (long long sy = top; sy <= bottom; ++sy, row += stride) {
        const uint16_t dots = cell_row(f, ch, static_cast<int>(sy - y0));
        int dx = first;
        if (whole_glyph) {
            put_eight_dots(row, static_cast<uint8_t>(dots >> 8), colour, 0);
            dx = 8;
        }
        for (; dx <= last; ++dx) row[dx - first] = cell_dot_of_row(dots, dx) ? colour : 0;
    }
}

// Reads ignore the viewport's clipping; a point off the screen reads as 0.
int Graphics::get_pixel(int x, int y) const {
    long long sx = static_cast<long long>(x) + vp_.left, sy = static_cast<long long>(y) + vp_.top;
    if (sx < 0 || sy < 0 || sx >= fb_.width || sy >= fb_.height) return 0;
    return fb_.at(static_cast<int>(sx), static_cast<int>(sy));
}

void Graphics::flood_fill(int x, int y, int border) {
    border = std::clamp(border, 0, max_colour());
    int l = std::max(0, vp_.left), t = std::max(0, vp_.top);
    int r = std::min(max_x(), vp_.right), b = std::min(max_y(), vp_.bottom);
    long long sx = static_cast<long long>(x) + vp_.left, sy = static_cast<long long>(y) + vp_.top;
    if (l > r || t > b || sx < l || sx > r || sy < t || sy > b) return;
    if (fb_.at(static_cast<int>(sx), static_cast<int>(sy)) == border) return;
    // A solid fill takes a pixel of its own colour as filled already: a fill that starts in
    // an area of that colour ends at once. A patterned fill keeps a record of what it filled.
    bool solid = fill_ == FillStyle::solid || fill_ == FillStyle::empty;
    int own = fill_ == FillStyle::solid ? fill_colour_ : 0;
    if (solid && fb_.at(static_cast<int>(sx), static_cast<int>(sy)) == own) return;
    uint8_t* const pixels = fb_.pixels.data();
    const size_t stride = static_cast<size_t>(fb_.width);
    auto row = [pixels, stride](int py) { return pixels + static_cast<size_t>(py) * stride; };
    const auto stop = static_cast<uint8_t>(border);
    const Box box{l, t, r, b};  // the viewport bounds a fill whether it clips or not
    changed_ = true;
    if (solid) {
        const auto fill = static_cast<uint8_t>(own);
        fill_region(
            static_cast<int>(sx), static_cast<int>(sy), box,
            [row, stop, fill](int px, int py) {
                const uint8_t c = row(py)[px];
                return c != stop && c != fill;
            },
            [row, fill](int py, int x1, int x2) {
                std::fill(row(py) + x1, row(py) + x2 + 1, fill);
            });
        return;
    }
    const size_t w = static_cast<size_t>(r - l + 1);
    std::vector<bool> done(w * static_cast<size_t>(b - t + 1), false);
    auto mark = [&](int px, int py) { return done[static_cast<size_t>(py - t) * w + (px - l)]; };
    fill_region(
        static_cast<int>(sx), static_cast<int>(sy), box,
        [&](int px, int py) { return row(py)[px] != stop && !mark(px, py); },
        [&](int py, int x1, int x2) {
            for (int px = x1; px <= x2; ++px) {
                mark(px, py) = true;
                row(py)[px] = static_cast<uint8_t>(fill_at(px, py));
            }
        });
}

Image Graphics::get_image(int left, int top, int right, int bottom) const {
    long long l = std::min(left, right), r = std::max(left, right);
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    Image img;
    long long w = r - l + 1, h = b - t + 1;
    // Width and height are tested singly first, since their product could overflow 64 bits. 4096 x
    // 4096 just passes; a larger area gives back the Image as constructed, without pixels.
    if (w > max_image_pixels || h > max_image_pixels || w * h > max_image_pixels) return img;
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
    img.pixels.resize(static_cast<size_t>(img.width) * img.height);
    for (int j = 0; j < img.height; ++j)
        for (int i = 0; i < img.width; ++i)
            img.pixels[static_cast<size_t>(j) * img.width + i] =
                static_cast<uint8_t>(get_pixel(static_cast<int>(l + i), static_cast<int>(t + j)));
    return img;
}

void Graphics::put_image(int left, int top, const Image& img, PutMode mode) {
    // Only the rows and columns that can land on the screen are walked.
    long long x0 = static_cast<long long>(left) + vp_.left,
              y0 = static_cast<long long>(top) + vp_.top;
    // The upper limits are exclusive. An image 20 wide placed at screen column -5 is walked from
    // its column 5 to 19.
    long long i0 = std::max<long long>(0, -x0), i1 = std::min<long long>(img.width, fb_.width - x0);
    long long j0 = std::max<long long>(0, -y0),
              j1 = std::min<long long>(img.height, fb_.height - y0);
    for (long long j = j0; j < j1; ++j)
        for (long long i = i0; i < i1; ++i) {
            long long sx = x0 + i, sy = y0 + j;
            if (!visible(sx, sy)) continue;
            uint8_t v = img.pixels[static_cast<size_t>(j) * img.width + i];
            uint8_t& px = fb_.at(static_cast<int>(sx), static_cast<int>(sy));
            // Exclusive or works on palette indices, so putting the same image twice in one place
            // restores what was there.
            px = mode == PutMode::copy ? v : static_cast<uint8_t>(px ^ v);
            changed_ = true;
        }
}

void Graphics::set_palette(int index, uint8_t value) {
    if (index < 0 || index >= 16) return;
    // Pixels hold indices, so this recolours everything already drawn with the entry.
    fb_.palette[index] = value & 0x3F;
    changed_ = true;
}

void Graphics::set_text_justify(HJustify h, VJustify v) {
    hj_ = h, vj_ = v;
}

void Graphics::out_text_xy(int x, int y, std::string_view text) {
    long long px = x, py = y;
    if (hj_ == HJustify::centre) px -= text_width(text) / 2;
    if (vj_ == VJustify::centre) py -= text_height(text) / 2;
    const Font& f = font_8x8();
    const Box box = drawable(fb_, vp_);
    const auto colour = static_cast<uint8_t>(colour_);
    bool drawn = false;
    for (unsigned char ch : text) {
        const uint8_t* g = f.glyph(ch);
        const long long sx0 = px + vp_.left;
        for (int r = 0; r < 8; ++r) {
            const long long sy = py + r + vp_.top;
            if (sy < box.top || sy > box.bottom || g[r] == 0) continue;
            uint8_t* const row = &fb_.at(0, static_cast<int>(sy));
            for (int c = 0; c < 8; ++c) {
                const long long sx = sx0 + c;
                if (!(g[r] & (0x80 >> c)) || sx < box.left || sx > box.right) continue;
                row[sx] = colour;
                drawn = true;
            }
        }
        px += 8;
    }
    changed_ |= drawn;
}

// Reading clears the flag, so a caller that gets true has to show the screen itself; the next call
// gives false until something is drawn again.
bool Graphics::take_changed() {
    bool c = changed_;
    changed_ = false;
    return c;
}

}  // namespace pc
