#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font.h"

namespace pc {

namespace {

constexpr Pattern close_dot_pattern = {0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00, 0xAA, 0x00};
constexpr long long max_image_pixels = 1 << 24;

// floor(a / b) for b > 0, without overflow for the products of two coordinates.
long long floor_div(__int128 a, __int128 b) {
    __int128 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return static_cast<long long>(q);
}

}  // namespace

int pixel_of(double v) {
    constexpr double limit = 1e9;
    if (std::isnan(v)) return -static_cast<int>(limit);
    if (v > limit) return static_cast<int>(limit);
    if (v < -limit) return -static_cast<int>(limit);
    return static_cast<int>(std::trunc(v));
}

Graphics::Graphics(Framebuffer& fb, int colours, int xasp, int yasp)
    : fb_(fb), colours_(colours), xasp_(xasp), yasp_(yasp) {
    reset();
}

void Graphics::reset() {
    std::fill(fb_.pixels.begin(), fb_.pixels.end(), 0);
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
    long long sy = y + vp_.top;
    long long lo = x1 + vp_.left, hi = x2 + vp_.left;
    long long minx = 0, maxx = fb_.width - 1;
    if (vp_.clip)
        minx = std::max<long long>(minx, vp_.left), maxx = std::min<long long>(maxx, vp_.right);
    lo = std::max(lo, minx);
    hi = std::min(hi, maxx);
    for (long long sx = lo; sx <= hi; ++sx) {
        if (!visible(sx, sy)) continue;
        fb_.at(static_cast<int>(sx), static_cast<int>(sy)) =
            static_cast<uint8_t>(fill ? fill_at(sx, sy) : colour_);
        changed_ = true;
    }
}

void Graphics::clear_viewport() {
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
    // The walked range, cut to the screen along the major axis.
    long long off = xmajor ? vp_.left : vp_.top;
    long long extent = xmajor ? fb_.width : fb_.height;
    long long a = xmajor ? x1 : y1, b = xmajor ? x2 : y2;
    long long lo = std::max(a, -off - 1), hi = std::min(b, extent - off);
    long long d = xmajor ? dx : dy, m = xmajor ? dy : dx, m0 = xmajor ? y1 : x1;
    for (long long t = lo; t <= hi; ++t) {
        long long minor =
            m0 + floor_div(static_cast<__int128>(t - a) * 2 * m + d, static_cast<__int128>(2) * d);
        if (xmajor)
            plot(t, minor, colour_);
        else
            plot(minor, t, colour_);
    }
}

void Graphics::line(int x1, int y1, int x2, int y2) {
    thin_line(x1, y1, x2, y2);
    if (thick_ != 3) return;
    bool xmajor =
        std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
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

void Graphics::bar(int left, int top, int right, int bottom) {
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    long long lo = std::max<long long>(t, -static_cast<long long>(vp_.top) - 1);
    long long hi = std::min<long long>(b, static_cast<long long>(fb_.height) - vp_.top);
    for (long long y = lo; y <= hi; ++y) span(y, left, right, true);
}

void Graphics::flat_bar(int left, int top, int right, int bottom) {
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
}

void Graphics::draw_poly(std::span<const Point> pts) {
    if (pts.size() == 1) plot(pts[0].x, pts[0].y, colour_);
    for (size_t i = 1; i < pts.size(); ++i) line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
}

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
            if (p.y == q.y) continue;
            long long ylo = std::min(p.y, q.y), yhi = std::max(p.y, q.y);
            if (y < ylo || y >= yhi) continue;  // the lower end of an edge belongs to the next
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
        if (ry == 0) return rx;
        double f = static_cast<double>(j) / static_cast<double>(ry);
        return static_cast<long long>(
            std::floor(static_cast<double>(rx) * std::sqrt(1.0 - f * f) + 0.5));
    };
    long long lo = std::max(-ry, -static_cast<long long>(vp_.top) - 1 - cy);
    long long hi = std::min(ry, static_cast<long long>(fb_.height) - vp_.top - cy);
    if (fill)
        for (long long j = lo; j <= hi; ++j) {
            long long wj = w(std::llabs(j));
            span(cy + j, cx - wj, cx + wj, true);
        }
    if (!outline) return;
    for (long long j = lo; j <= hi; ++j) {
        long long aj = std::llabs(j), wj = w(aj);
        if (aj == ry) {
            span(cy + j, cx - wj, cx + wj, false);
            continue;
        }
        long long inner = std::min(w(aj + 1) + 1, wj);
        span(cy + j, cx + inner, cx + wj, false);
        span(cy + j, cx - wj, cx - inner, false);
    }
}

void Graphics::circle(int x, int y, int r) {
    long long rr = std::llabs(static_cast<long long>(r));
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
    long long minx = 0, maxx = fb_.width - 1, miny = 0, maxy = fb_.height - 1;
    if (vp_.clip) {
        minx = std::max<long long>(minx, vp_.left), maxx = std::min<long long>(maxx, vp_.right);
        miny = std::max<long long>(miny, vp_.top), maxy = std::min<long long>(maxy, vp_.bottom);
    }
    const long long x0 = static_cast<long long>(x) + vp_.left;
    const long long y0 = static_cast<long long>(y) + vp_.top;
    const long long lo = std::max(x0, minx), hi = std::min(x0 + w - 1, maxx);
    for (int dy = 0; dy < h; ++dy) {
        const long long sy = y0 + dy;
        if (sy < miny || sy > maxy || lo > hi) continue;
        const uint16_t dots = cell_row(font, ch, dy);
        uint8_t* out = &fb_.at(static_cast<int>(lo), static_cast<int>(sy));
        for (int dx = static_cast<int>(lo - x0), end = static_cast<int>(hi - x0); dx <= end; ++dx)
            *out++ = cell_dot_of_row(dots, dx) ? colour : 0;
        changed_ = true;
    }
}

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
    int w = r - l + 1;
    std::vector<bool> done(solid ? 0 : static_cast<size_t>(w) * (b - t + 1), false);
    auto open = [&](int px, int py) {
        uint8_t c = fb_.at(px, py);
        if (c == border) return false;
        return solid ? c != own : !done[static_cast<size_t>(py - t) * w + (px - l)];
    };
    std::vector<Point> stack{{static_cast<int>(sx), static_cast<int>(sy)}};
    while (!stack.empty()) {
        Point p = stack.back();
        stack.pop_back();
        if (!open(p.x, p.y)) continue;
        int x1 = p.x, x2 = p.x;
        while (x1 > l && open(x1 - 1, p.y)) --x1;
        while (x2 < r && open(x2 + 1, p.y)) ++x2;
        for (int px = x1; px <= x2; ++px) {
            if (!solid) done[static_cast<size_t>(p.y - t) * w + (px - l)] = true;
            fb_.at(px, p.y) = static_cast<uint8_t>(fill_at(px, p.y));
        }
        changed_ = true;
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < t || ny > b) continue;
            bool run = false;
            for (int px = x1; px <= x2; ++px) {
                bool o = open(px, ny);
                if (o && !run) stack.push_back({px, ny});
                run = o;
            }
        }
    }
}

Image Graphics::get_image(int left, int top, int right, int bottom) const {
    long long l = std::min(left, right), r = std::max(left, right);
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    Image img;
    long long w = r - l + 1, h = b - t + 1;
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
    long long i0 = std::max<long long>(0, -x0), i1 = std::min<long long>(img.width, fb_.width - x0);
    long long j0 = std::max<long long>(0, -y0),
              j1 = std::min<long long>(img.height, fb_.height - y0);
    for (long long j = j0; j < j1; ++j)
        for (long long i = i0; i < i1; ++i) {
            long long sx = x0 + i, sy = y0 + j;
            if (!visible(sx, sy)) continue;
            uint8_t v = img.pixels[static_cast<size_t>(j) * img.width + i];
            uint8_t& px = fb_.at(static_cast<int>(sx), static_cast<int>(sy));
            px = mode == PutMode::copy ? v : static_cast<uint8_t>(px ^ v);
            changed_ = true;
        }
}

void Graphics::set_palette(int index, uint8_t value) {
    if (index < 0 || index >= 16) return;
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
    for (unsigned char ch : text) {
        const uint8_t* g = f.glyph(ch);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (g[r] & (0x80 >> c)) plot(px + c, py + r, colour_);
        px += 8;
    }
}

bool Graphics::take_changed() {
    bool c = changed_;
    changed_ = false;
    return c;
}

}  // namespace pc
