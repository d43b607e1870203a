#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/font.h"

namespace {

constexpr int far = 1000000000;

// A small screen of 16 colours with square pixels unless the test says otherwise.
struct Screen {
    pc::Framebuffer fb;
    pc::Graphics g;
    explicit Screen(int w = 20, int h = 16, int xasp = 10000, int yasp = 10000)
        : fb{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h), {}}, g(fb, 16, xasp, yasp) {}
    int at(int x, int y) const { return fb.at(x, y); }
    int count(int c) const {
        int n = 0;
        for (uint8_t p : fb.pixels) n += p == c;
        return n;
    }
    // The screen as rows of digits (0-9, a-f), for failure messages and small pictures.
    std::string picture() const {
        std::string s;
        for (int y = 0; y < fb.height; ++y) {
            for (int x = 0; x < fb.width; ++x) s += "0123456789abcdef"[fb.at(x, y) & 15];
            s += '\n';
        }
        return s;
    }
};

TEST(GraphicsLines, BothEndsAreDrawnInEitherDirection) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {{2, 3, 15, 9}, {15, 9, 2, 3}, {4, 14, 6, 1}, {6, 1, 4, 14},
                 {7, 7, 7, 7},  {0, 5, 19, 5}, {3, 0, 3, 15}};
    for (const Case& c : cases) {
        Screen s;
        s.g.set_colour(5);
        s.g.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(s.at(c.x1, c.y1), 5) << c.x1 << "," << c.y1 << "\n" << s.picture();
        EXPECT_EQ(s.at(c.x2, c.y2), 5) << c.x2 << "," << c.y2 << "\n" << s.picture();
        // One pixel per step of the longer axis.
        int n = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1;
        EXPECT_EQ(s.count(5), n) << s.picture();
    }
}

TEST(GraphicsLines, FarEndsAreClippedToTheSameLine) {
    Screen s;
    s.g.set_colour(1);
    s.g.line(-far, -far, far, far);  // the diagonal y = x
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s.at(i, i), 1) << i;
    EXPECT_EQ(s.count(1), 16);
    s.g.line(far, 3, -far, 3);  // a whole row
    for (int x = 0; x < 20; ++x) EXPECT_EQ(s.at(x, 3), 1) << x;
    // Nothing of a line that lies wholly off the screen.
    Screen t;
    t.g.line(-far, -5, far, -5);
    t.g.line(25, -far, 25, far);
    t.g.line(2147483647, -2147483647 - 1, -2147483647 - 1, 2147483647);
    EXPECT_EQ(t.count(0), 20 * 16) << t.picture();
}

TEST(GraphicsLines, ViewportClipsAtItsEdgesAndOffsetsCoordinates) {
    Screen s;
    s.g.set_viewport(5, 4, 12, 10, true);
    s.g.set_colour(2);
    s.g.line(-100, 0, 100, 0);  // the viewport's top row only
    s.g.line(0, -far, 0, far);  // its left column only
    for (int x = 5; x <= 12; ++x) EXPECT_EQ(s.at(x, 4), 2) << x;
    for (int y = 4; y <= 10; ++y) EXPECT_EQ(s.at(5, y), 2) << y;
    EXPECT_EQ(s.count(2), 8 + 7 - 1) << s.picture();
    // Without clipping the same viewport only moves the origin.
    Screen u;
    u.g.set_viewport(5, 4, 12, 10, false);
    u.g.set_colour(2);
    u.g.line(-5, 0, 14, 0);
    EXPECT_EQ(u.count(2), 20);
    EXPECT_EQ(u.g.get_pixel(-5, 0), 2);  // reads are relative too
}

TEST(GraphicsLines, ThickLinesAreThreeWideAcrossTheirDirection) {
    Screen s;
    s.g.set_colour(3);
    s.g.set_thickness(3);
    s.g.line(2, 5, 17, 5);    // horizontal: rows 4 to 6
    s.g.line(10, 9, 10, 14);  // vertical: columns 9 to 11
    for (int x = 2; x <= 17; ++x)
        for (int y = 4; y <= 6; ++y) EXPECT_EQ(s.at(x, y), 3) << x << "," << y;
    for (int y = 9; y <= 14; ++y)
        for (int x = 9; x <= 11; ++x) EXPECT_EQ(s.at(x, y), 3) << x << "," << y;
    EXPECT_EQ(s.count(3), 16 * 3 + 6 * 3) << s.picture();
    s.g.set_thickness(1);
    s.g.line(0, 0, 19, 0);
    EXPECT_EQ(s.at(0, 1), 0);
}

// A pixel of a viewport-relative position as drawing puts it: on the screen and, when
// clipping, in the viewport.
void put_clipped(pc::Framebuffer& fb, const pc::Viewport& vp, long long x, long long y, int c) {
    const long long sx = x + vp.left, sy = y + vp.top;
    if (sx < 0 || sy < 0 || sx >= fb.width || sy >= fb.height) return;
    if (vp.clip && (sx < vp.left || sx > vp.right || sy < vp.top || sy > vp.bottom)) return;
    fb.at(static_cast<int>(sx), static_cast<int>(sy)) = static_cast<uint8_t>(c);
}

// A one-pixel line by its defining rule: a pixel at every step t of the longer axis, across it
// the exact position rounded half up, m0 + floor(((t - a) * 2m + d) / 2d), each divided anew.
void exact_line(pc::Framebuffer& fb, const pc::Viewport& vp, long long x1, long long y1,
                long long x2, long long y2, int c) {
    long long dx = x2 - x1, dy = y2 - y1;
    const bool xmajor = std::llabs(dx) >= std::llabs(dy);
    if (xmajor ? dx < 0 : dy < 0) std::swap(x1, x2), std::swap(y1, y2), dx = -dx, dy = -dy;
    if (dx == 0 && dy == 0) return put_clipped(fb, vp, x1, y1, c);
    const long long off = xmajor ? vp.left : vp.top, extent = xmajor ? fb.width : fb.height;
    const long long a = xmajor ? x1 : y1, b = xmajor ? x2 : y2;
    const long long d = xmajor ? dx : dy, m = xmajor ? dy : dx, m0 = xmajor ? y1 : x1;
    for (long long t = std::max(a, -off - 1); t <= std::min(b, extent - off); ++t) {
        const __int128 n = static_cast<__int128>(t - a) * 2 * m + d, den = 2 * d;
        const __int128 q = n / den - ((n % den != 0 && n < 0) ? 1 : 0);
        const long long minor = m0 + static_cast<long long>(q);
        if (xmajor)
            put_clipped(fb, vp, t, minor, c);
        else
            put_clipped(fb, vp, minor, t, c);
    }
}

TEST(GraphicsLines, EveryPixelIsTheExactPositionRoundedHalfUp) {
    // Lines of every slope and direction, near the screen, across it and with far ends, in
    // viewports inside, over the edge of and off the screen, clipped or not.
    std::mt19937 rng(15);
    auto coordinate = [&]() -> int {
        switch (rng() % 8) {
            case 0:
                return static_cast<int>(rng() % 2 ? far : -far) + static_cast<int>(rng() % 7) - 3;
            case 1:
                return rng() % 2 ? 2147483647 : -2147483647 - 1;
            case 2:
                return static_cast<int>(rng() % 2001) - 1000;
            default:
                return static_cast<int>(rng() % 41) - 10;
        }
    };
    const pc::Viewport viewports[] = {{0, 0, 19, 15, true},   {3, 2, 14, 11, true},
                                      {3, 2, 14, 11, false},  {-4, -3, 8, 30, true},
                                      {12, 9, 40, 40, false}, {25, 0, 30, 15, true}};
    for (int k = 0; k < 20000; ++k) {
        const pc::Viewport& vp = viewports[k % std::size(viewports)];
        const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
        Screen line, exact;
        line.g.set_viewport(vp.left, vp.top, vp.right, vp.bottom, vp.clip);
        line.g.set_colour(9);
        line.g.line(x1, y1, x2, y2);
        exact_line(exact.fb, vp, x1, y1, x2, y2, 9);
        ASSERT_EQ(line.picture(), exact.picture())
            << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") in viewport " << vp.left
            << "," << vp.top << "," << vp.right << "," << vp.bottom
            << (vp.clip ? "" : " unclipped");
    }
}

// The topmost, bottommost, leftmost and rightmost set pixel of colour c.
struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Extent extent(const Screen& s, int c) {
    Extent e;
    for (int y = 0; y < s.fb.height; ++y)
        for (int x = 0; x < s.fb.width; ++x)
            if (s.at(x, y) == c)
                e.left = std::min(e.left, x), e.right = std::max(e.right, x),
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    return e;
}

TEST(GraphicsCircles, VerticalRadiusFollowsTheAspect) {
    struct Card {
        const char* name;
        int yasp;
        int r, vertical;
    } cards[] = {{"vga", 10000, 10, 10},
                 {"ega", 13714, 10, 7},
                 {"cga", 24000, 10, 4},
                 {"ega", 13714, 5, 3},
                 {"hercules", 15517, 20, 12}};
    for (const Card& c : cards) {
        Screen s(64, 48, 10000, c.yasp);
        s.g.set_colour(1);
        s.g.circle(30, 24, c.r);
        Extent e = extent(s, 1);
        EXPECT_EQ(e.left, 30 - c.r) << c.name;
        EXPECT_EQ(e.right, 30 + c.r) << c.name;
        EXPECT_EQ(e.top, 24 - c.vertical) << c.name;
        EXPECT_EQ(e.bottom, 24 + c.vertical) << c.name;
        EXPECT_EQ(s.at(30, 24), 0) << c.name;  // an outline only
    }
}

// Every pixel of an outline has two 8-neighbours on it: a closed curve without gaps.
void expect_closed(const Screen& s, int c) {
    for (int y = 0; y < s.fb.height; ++y)
        for (int x = 0; x < s.fb.width; ++x) {
            if (s.at(x, y) != c) continue;
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int px = x + dx, py = y + dy;
                    if ((dx || dy) && px >= 0 && py >= 0 && px < s.fb.width && py < s.fb.height)
                        n += s.at(px, py) == c;
                }
            EXPECT_GE(n, 2) << x << "," << y << "\n" << s.picture();
        }
}

TEST(GraphicsCircles, EllipseOutlineAndFilledEllipse) {
    Screen s(40, 30);
    s.g.set_colour(4);
    s.g.ellipse(20, 15, 12, 6);
    Extent e = extent(s, 4);
    EXPECT_EQ(e.left, 8);
    EXPECT_EQ(e.right, 32);
    EXPECT_EQ(e.top, 9);
    EXPECT_EQ(e.bottom, 21);
    expect_closed(s, 4);

    Screen f(40, 30);
    f.g.set_colour(4);
    f.g.set_fill_style(pc::FillStyle::solid, 2);
    f.g.fill_ellipse(20, 15, 12, 6);
    EXPECT_EQ(f.at(20, 15), 2);
    EXPECT_EQ(f.at(8, 15), 4);  // outlined in the drawing colour
    EXPECT_EQ(f.at(20, 9), 4);
    EXPECT_EQ(f.at(7, 15), 0);
    // The fill lies inside the outline: no fill pixel is next to the background.
    for (int y = 1; y < 29; ++y)
        for (int x = 1; x < 39; ++x)
            if (f.at(x, y) == 2) {
                EXPECT_TRUE(f.at(x - 1, y) && f.at(x + 1, y) && f.at(x, y - 1) && f.at(x, y + 1))
                    << x << "," << y;
            }
    // Symmetric about both axes.
    for (int y = 9; y <= 21; ++y)
        for (int dx = 0; dx <= 12; ++dx) EXPECT_EQ(f.at(20 - dx, y), f.at(20 + dx, y));
    for (int y = 0; y <= 6; ++y)
        for (int x = 8; x <= 32; ++x) EXPECT_EQ(f.at(x, 15 - y), f.at(x, 15 + y));
}

TEST(GraphicsCircles, HugeRadiiAndCentresAreSafe) {
    Screen s;
    s.g.set_fill_style(pc::FillStyle::solid, 6);
    s.g.fill_ellipse(10, 8, far, far);  // covers the screen
    EXPECT_EQ(s.count(6), 20 * 16);
    s.g.circle(-far, -far, far);
    s.g.ellipse(far, 0, 5, far);
    s.g.circle(0, 0, -2147483647 - 1);
    SUCCEED();
}

TEST(GraphicsBars, BarFillsWithoutOutlineAndFlatBarIsOutlined) {
    Screen s;
    s.g.set_colour(1);
    s.g.set_fill_style(pc::FillStyle::solid, 2);
    s.g.bar(14, 12, 2, 3);  // corners in any order
    EXPECT_EQ(s.count(2), 13 * 10);
    EXPECT_EQ(s.count(1), 0);
    EXPECT_EQ(s.at(2, 3), 2);
    EXPECT_EQ(s.at(14, 12), 2);

    Screen f;
    f.g.set_colour(1);
    f.g.set_fill_style(pc::FillStyle::solid, 2);
    f.g.flat_bar(2, 3, 14, 12);
    EXPECT_EQ(f.count(1), 2 * 13 + 2 * 8);  // the border
    EXPECT_EQ(f.count(2), 11 * 8);          // the inside
    EXPECT_EQ(f.at(2, 3), 1);
    EXPECT_EQ(f.at(3, 4), 2);

    Screen e;
    e.g.set_fill_style(pc::FillStyle::solid, 3);
    e.g.bar(-far, -far, far, far);
    EXPECT_EQ(e.count(3), 20 * 16);
    e.g.set_fill_style(pc::FillStyle::empty, 3);
    e.g.bar(0, 0, 4, 4);
    EXPECT_EQ(e.count(0), 25);
}

TEST(GraphicsPolygons, FilledPolygonIsOutlinedAndKeepsItsNotch) {
    // A U shape: the notch between the arms stays empty.
    std::vector<pc::Point> u = {{1, 1},  {6, 1},  {6, 8},   {12, 8},
                                {12, 1}, {17, 1}, {17, 14}, {1, 14}};
    Screen s;
    s.g.set_colour(1);
    s.g.set_fill_style(pc::FillStyle::solid, 2);
    s.g.fill_poly(u);
    EXPECT_EQ(s.at(3, 5), 2);   // in an arm
    EXPECT_EQ(s.at(9, 11), 2);  // in the base
    EXPECT_EQ(s.at(9, 4), 0);   // in the notch
    EXPECT_EQ(s.at(1, 1), 1);   // a vertex
    EXPECT_EQ(s.at(1, 14), 1);  // the closing edge
    EXPECT_EQ(s.at(1, 7), 1);
    EXPECT_EQ(s.at(9, 8), 1);  // the notch's floor
    for (int x = 1; x <= 17; ++x) EXPECT_EQ(s.at(x, 14), 1) << x;

    // The open polyline does not close.
    Screen o;
    o.g.set_colour(1);
    o.g.draw_poly(u);
    EXPECT_EQ(o.at(1, 7), 0);
    EXPECT_EQ(o.at(17, 7), 1);

    // Vertices far away: the screen is filled, nothing breaks.
    std::vector<pc::Point> big = {{-far, -far}, {far, -far}, {0, far}};
    Screen b;
    b.g.set_fill_style(pc::FillStyle::solid, 5);
    b.g.fill_poly(big);
    EXPECT_EQ(b.count(5), 20 * 16);
}

TEST(GraphicsFloodFill, FillsTheBoundedFourConnectedRegion) {
    // A box, split by a diagonal: the diagonal's pixels touch only at corners, and a
    // 4-connected fill does not pass between them.
    Screen s;
    s.g.set_colour(1);
    s.g.rectangle(2, 2, 14, 14);
    s.g.line(2, 2, 14, 14);
    s.fb.at(10, 4) = 7;  // another colour inside is filled over
    s.g.set_fill_style(pc::FillStyle::solid, 3);
    s.g.flood_fill(11, 5, 1);
    EXPECT_EQ(s.at(11, 5), 3);
    EXPECT_EQ(s.at(10, 4), 3);
    EXPECT_EQ(s.at(13, 3), 3);
    EXPECT_EQ(s.at(5, 10), 0) << s.picture();  // the other half
    EXPECT_EQ(s.at(0, 0), 0);                  // outside the box
    EXPECT_EQ(s.count(3), (11 * 10) / 2) << s.picture();
}

TEST(GraphicsFloodFill, StaysInTheViewportAndIgnoresBadSeeds) {
    Screen s;
    s.g.set_viewport(4, 4, 11, 9, true);
    s.g.set_fill_style(pc::FillStyle::solid, 2);
    s.g.flood_fill(3, 3, 1);  // no border at all: the viewport bounds it
    EXPECT_EQ(s.count(2), 8 * 6);
    EXPECT_EQ(s.at(4, 4), 2);
    EXPECT_EQ(s.at(3, 4), 0);

    Screen t;
    t.g.set_viewport(4, 4, 11, 9, true);
    t.g.set_fill_style(pc::FillStyle::solid, 2);
    t.g.flood_fill(-1, 0, 1);  // a seed outside the viewport
    t.g.flood_fill(20, 3, 1);
    t.g.flood_fill(-far, far, 1);
    EXPECT_EQ(t.count(2), 0);
    t.g.set_viewport(0, 0, 19, 15, true);
    t.g.put_pixel(5, 5, 1);
    t.g.flood_fill(5, 5, 1);  // a seed on the border colour
    EXPECT_EQ(t.count(2), 0);
}

TEST(GraphicsFloodFill, EndsWhenTheFillIsTheRegionsOwnColour) {
    Screen s;
    s.g.set_fill_style(pc::FillStyle::solid, 4);
    s.g.bar(0, 0, 19, 15);
    s.g.set_colour(1);
    s.g.rectangle(3, 3, 12, 10);
    std::vector<uint8_t> before = s.fb.pixels;
    s.g.flood_fill(6, 6, 1);  // fills colour 4 with colour 4
    EXPECT_EQ(s.fb.pixels, before);
    // A solid fill does not spread through its own colour: a wall of it bounds the fill.
    Screen w;
    w.g.set_colour(3);
    w.g.line(10, 0, 10, 15);
    w.g.set_fill_style(pc::FillStyle::solid, 3);
    w.g.flood_fill(2, 2, 1);
    EXPECT_EQ(w.at(9, 8), 3);
    EXPECT_EQ(w.at(11, 8), 0);
    EXPECT_EQ(w.count(3), 11 * 16);
    // A patterned fill ends too, whatever the pattern leaves in colour 0.
    s.g.set_fill_style(pc::FillStyle::close_dot, 4);
    s.g.flood_fill(6, 6, 1);
    EXPECT_EQ(s.at(4, 5), 0);  // a clear bit of the pattern
    EXPECT_EQ(s.at(4, 4), 4);
    s.g.flood_fill(6, 6, 1);
}

// What a fill from the seed should give, found pixel by pixel: every pixel 4-connected to the
// seed within the viewport that is not the border (nor, for a solid fill, its own colour).
std::vector<uint8_t> searched_fill(const pc::Framebuffer& fb, const pc::Viewport& vp, int x, int y,
                                   int border, const pc::Pattern* pattern, int colour) {
    std::vector<uint8_t> out = fb.pixels;
    const int l = std::max(0, vp.left), t = std::max(0, vp.top);
    const int r = std::min(fb.width - 1, vp.right), b = std::min(fb.height - 1, vp.bottom);
    const int sx = x + vp.left, sy = y + vp.top;
    if (sx < l || sx > r || sy < t || sy > b) return out;
    std::vector<bool> seen(fb.pixels.size());
    auto takes = [&](int px, int py) {
        const uint8_t c = fb.at(px, py);
        return c != border && (pattern || c != colour) && !seen[py * fb.width + px];
    };
    if (!takes(sx, sy)) return out;
    std::vector<pc::Point> todo{{sx, sy}};
    seen[sy * fb.width + sx] = true;
    while (!todo.empty()) {
        const pc::Point p = todo.back();
        todo.pop_back();
        const bool dot = !pattern || ((*pattern)[p.y % 8] & (0x80 >> (p.x % 8)));
        out[p.y * fb.width + p.x] = static_cast<uint8_t>(dot ? colour : 0);
        for (auto [nx, ny] :
             {std::pair{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}})
            if (nx >= l && nx <= r && ny >= t && ny <= b && takes(nx, ny)) {
                seen[ny * fb.width + nx] = true;
                todo.push_back({nx, ny});
            }
    }
    return out;
}

TEST(GraphicsFloodFill, FillsWhatAPixelByPixelSearchReaches) {
    // Pictures of random colours, where borders, pixels of the fill's own colour and open
    // pixels make mazes of every shape, filled solid, empty and patterned from random seeds in
    // viewports clipped or not.
    std::mt19937 rng(15);
    const pc::Pattern pattern = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55};
    const pc::Viewport viewports[] = {
        {0, 0, 23, 19, true}, {3, 2, 17, 15, true}, {3, 2, 17, 15, false}, {-5, 6, 40, 12, true}};
    for (int k = 0; k < 3000; ++k) {
        Screen s(24, 20);
        const int density = 2 + static_cast<int>(rng() % 5);  // one border pixel in `density`
        for (uint8_t& p : s.fb.pixels)
            p = rng() % density == 0 ? 1 : static_cast<uint8_t>(rng() % 2 ? 0 : 2 + rng() % 2);
        const pc::Viewport& vp = viewports[k % std::size(viewports)];
        s.g.set_viewport(vp.left, vp.top, vp.right, vp.bottom, vp.clip);
        const int colour = static_cast<int>(rng() % 4);
        const pc::Pattern* used = nullptr;
        switch (k % 3) {
            case 0:
                s.g.set_fill_style(pc::FillStyle::solid, colour);
                break;
            case 1:
                s.g.set_fill_style(pc::FillStyle::empty, colour);
                break;
            default:
                s.g.set_fill_pattern(pattern, colour);
                used = &pattern;
        }
        const int x = static_cast<int>(rng() % 26) - 1 - vp.left;
        const int y = static_cast<int>(rng() % 22) - 1 - vp.top;
        const std::vector<uint8_t> want =
            searched_fill(s.fb, vp, x, y, 1, used, k % 3 == 1 ? 0 : colour);
        const std::string before = s.picture();
        s.g.flood_fill(x, y, 1);
        ASSERT_EQ(s.fb.pixels, want) << "fill " << k << " from " << x << "," << y << "\n"
                                     << before << "\n"
                                     << s.picture();
    }
}

TEST(GraphicsPatterns, AnchoredToAbsoluteScreenCoordinates) {
    const pc::Pattern p = {0x80, 0x41, 0x22, 0x14, 0x08, 0xF0, 0x0F, 0x01};
    for (auto [vx, vy] : {std::pair{0, 0}, {3, 2}, {5, 7}}) {
        Screen s(24, 20);
        s.g.set_viewport(vx, vy, 23, 19, true);
        s.g.set_fill_pattern(p, 6);
        s.g.bar(-vx, -vy, 30, 30);
        for (int y = vy; y < 20; ++y)
            for (int x = vx; x < 24; ++x) {
                int want = (p[y % 8] & (0x80 >> (x % 8))) ? 6 : 0;
                EXPECT_EQ(s.at(x, y), want) << vx << "," << vy << " at " << x << "," << y;
            }
    }
    // The standard close dots: every other pixel of every other row.
    Screen c;
    c.g.set_fill_style(pc::FillStyle::close_dot, 1);
    c.g.bar(0, 0, 15, 7);
    EXPECT_EQ(c.at(0, 0), 1);
    EXPECT_EQ(c.at(1, 0), 0);
    EXPECT_EQ(c.at(0, 1), 0);
    EXPECT_EQ(c.count(1), 32);
}

TEST(GraphicsImages, SaveXorPutAndCopyPutRestoreBitForBit) {
    for (auto [vx, vy, x, y] :
         {std::tuple{0, 0, 6, 5}, {0, 0, -3, -2}, {4, 3, -6, -5}, {0, 0, 16, 12}, {4, 3, 13, 10}}) {
        Screen s;
        for (int i = 0; i < 20 * 16; ++i)
            s.fb.pixels[i] = static_cast<uint8_t>((i * 7 + i / 20) % 16);
        s.g.set_viewport(vx, vy, 19, 15, true);
        const std::vector<uint8_t> before = s.fb.pixels;
        pc::Image img = s.g.get_image(x, y, x + 10, y + 6);
        ASSERT_EQ(img.width, 11);
        ASSERT_EQ(img.height, 7);
        // The cursor's way: clear the box, draw, then put the picture back by exclusive or.
        s.g.set_fill_style(pc::FillStyle::solid, 0);
        s.g.bar(x, y, x + 10, y + 6);
        s.g.set_fill_style(pc::FillStyle::solid, 15);
        s.g.fill_ellipse(x + 5, y + 3, 5, 3);
        s.g.put_image(x, y, img, pc::PutMode::exclusive_or);
        s.g.put_image(x, y, img, pc::PutMode::copy);
        EXPECT_EQ(s.fb.pixels, before) << vx << "," << vy << " " << x << "," << y;
        // Exclusive or of the saved pixels over themselves gives 0 where it lands.
        s.g.put_image(x, y, img, pc::PutMode::exclusive_or);
        long long sx = vx + x, sy = vy + y;
        if (sx >= vx && sy >= vy) {
            EXPECT_EQ(s.at(static_cast<int>(sx), static_cast<int>(sy)), 0);
        }
    }
    // Reads outside the screen give 0; a box too large to save gives an empty image.
    Screen t;
    t.g.set_fill_style(pc::FillStyle::solid, 9);
    t.g.bar(0, 0, 19, 15);
    pc::Image edge = t.g.get_image(-2, -2, 1, 1);
    EXPECT_EQ(edge.pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 9, 9}));
    EXPECT_EQ(t.g.get_image(-far, -far, far, far).pixels.size(), 0u);
}

TEST(GraphicsText, JustifiedTextInTheSmallFont) {
    Screen s(64, 24);
    s.g.set_colour(1);
    s.g.out_text_xy(0, 0, "\xDB\xDB");  // full blocks: every dot set
    Extent e = extent(s, 1);
    EXPECT_EQ(e.left, 0);
    EXPECT_EQ(e.right, 15);
    EXPECT_EQ(e.top, 0);
    EXPECT_EQ(e.bottom, 7);
    EXPECT_EQ(s.g.text_width("\xDB\xDB"), 16);
    EXPECT_EQ(s.g.text_height(" "), 8);

    Screen c(64, 24);
    c.g.set_colour(2);
    c.g.set_text_justify(pc::HJustify::centre, pc::VJustify::centre);
    c.g.out_text_xy(32, 12, "\xDB\xDB\xDB");
    Extent f = extent(c, 2);
    EXPECT_EQ(f.left, 32 - 12);
    EXPECT_EQ(f.right, 32 + 11);
    EXPECT_EQ(f.top, 8);
    EXPECT_EQ(f.bottom, 15);
    // Only the set dots are drawn: a blank leaves the picture.
    c.g.out_text_xy(32, 12, "   ");
    EXPECT_EQ(c.count(2), 24 * 8);
}

TEST(GraphicsText, TextIsItsSetDotsEachClippedAsAPixel) {
    struct Case {
        const char* what;
        int x, y;
        pc::Viewport vp;
    };
    const Case cases[] = {
        {"inside", 1, 4, {0, 0, 19, 15, true}},
        {"over the top left corner", -5, -3, {0, 0, 19, 15, true}},
        {"over the bottom right corner", 9, 12, {0, 0, 19, 15, true}},
        {"cut by the viewport", -2, -1, {4, 3, 12, 8, true}},
        {"beside an unclipped viewport", -6, -5, {4, 3, 12, 8, false}},
        {"far away", -far, far, {0, 0, 19, 15, true}},
    };
    const std::string text = "A\xDB\xC5g";
    for (const Case& c : cases) {
        Screen drawn, dots;
        for (Screen* s : {&drawn, &dots}) {
            std::fill(s->fb.pixels.begin(), s->fb.pixels.end(), 7);
            s->g.set_viewport(c.vp.left, c.vp.top, c.vp.right, c.vp.bottom, c.vp.clip);
            s->g.take_changed();
        }
        drawn.g.set_colour(3);
        drawn.g.out_text_xy(c.x, c.y, text);
        for (size_t k = 0; k < text.size(); ++k)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (pc::font_8x8().glyph(static_cast<uint8_t>(text[k]))[y] & (0x80 >> x))
                        dots.g.put_pixel(c.x + 8 * static_cast<int>(k) + x, c.y + y, 3);
        EXPECT_EQ(drawn.picture(), dots.picture()) << c.what;
        EXPECT_EQ(drawn.g.take_changed(), dots.g.take_changed()) << c.what;
    }
}

TEST(GraphicsText, ACellIsDrawnAsItsDotsPixelByPixel) {
    // A cell drawn whole gives what putting each of its dots as a pixel gives, wherever the
    // screen's edges or the viewport cut it; an off-screen cell changes nothing.
    struct Case {
        const char* what;
        int x, y, w, h;
        uint8_t ch;
        pc::Viewport vp;
    };
    const Case cases[] = {
        {"inside", 3, 2, 8, 8, 'A', {0, 0, 19, 15, true}},
        {"nine wide line character", 1, 1, 9, 14, 0xCD, {0, 0, 19, 15, true}},
        {"nine wide letter", 1, 1, 9, 14, 'W', {0, 0, 19, 15, true}},
        {"over the top left corner", -3, -5, 9, 14, 0xDB, {0, 0, 19, 15, true}},
        {"over the bottom right corner", 15, 10, 9, 14, 0xC5, {0, 0, 19, 15, true}},
        {"taller than its font", 2, 0, 8, 16, 0xDB, {0, 0, 19, 15, true}},
        {"cut by the viewport", 0, 0, 9, 14, 0xDB, {4, 3, 9, 8, true}},
        {"seven columns in the viewport", 0, 0, 8, 8, 0xDB, {4, 3, 10, 12, true}},
        {"beside an unclipped viewport", 3, -2, 9, 14, 0xDB, {4, 3, 9, 8, false}},
        {"far away", far, far, 9, 14, 0xDB, {0, 0, 19, 15, true}},
    };
    auto check = [](const Case& c, uint8_t ch) {
        const pc::Font& font = c.h == 8 ? pc::font_8x8() : pc::font_8x14();
        Screen cell, dots;
        for (Screen* s : {&cell, &dots}) {
            std::fill(s->fb.pixels.begin(), s->fb.pixels.end(), 7);
            s->g.set_viewport(c.vp.left, c.vp.top, c.vp.right, c.vp.bottom, c.vp.clip);
            s->g.take_changed();
        }
        cell.g.put_cell(c.x, c.y, c.w, c.h, font, ch, 20);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                dots.g.put_pixel(c.x + x, c.y + y, pc::cell_dot(font, ch, x, y) ? 20 : 0);
        EXPECT_EQ(cell.picture(), dots.picture()) << c.what << " " << int{ch};
        EXPECT_EQ(cell.g.take_changed(), dots.g.take_changed()) << c.what;
    };
    for (const Case& c : cases) check(c, c.ch);
    // Every glyph whole, eight and nine dots wide.
    for (int ch = 0; ch < 256; ++ch) {
        check(cases[0], static_cast<uint8_t>(ch));
        check(cases[1], static_cast<uint8_t>(ch));
    }
}

TEST(GraphicsModes, EnteringAModeStartsEverySettingAfresh) {
    Screen s;
    s.g.set_viewport(3, 3, 9, 9, false);
    s.g.set_colour(2);
    s.g.set_fill_style(pc::FillStyle::close_dot, 3);
    s.g.set_thickness(3);
    s.g.set_text_justify(pc::HJustify::centre, pc::VJustify::centre);
    s.g.set_palette(0, 63);
    s.g.set_palette(15, 1);
    s.g.put_pixel(0, 0, 5);
    s.g.set_mode(2, 10000, 24000);
    EXPECT_EQ(s.count(0), 20 * 16);
    EXPECT_EQ(s.g.viewport().left, 0);
    EXPECT_EQ(s.g.viewport().right, 19);
    EXPECT_EQ(s.g.viewport().bottom, 15);
    EXPECT_TRUE(s.g.viewport().clip);
    EXPECT_EQ(s.g.colour(), 1);
    EXPECT_EQ(s.g.max_colour(), 1);
    EXPECT_EQ(s.g.fill_style(), pc::FillStyle::solid);
    EXPECT_EQ(s.g.fill_colour(), 1);
    EXPECT_EQ(s.g.thickness(), 1);
    EXPECT_EQ(s.g.palette()[0], 0);
    EXPECT_EQ(s.g.palette()[1], 63);
    s.g.out_text_xy(0, 0, "\xDB");  // left and top again
    EXPECT_EQ(s.at(0, 0), 1);
    s.g.set_mode(16, 10000, 10000);
    EXPECT_EQ(s.g.palette(), pc::default_palette(16));
    EXPECT_EQ(s.g.colour(), 15);
}

TEST(GraphicsColours, OutOfRangeColoursSelectTheEnds) {
    Screen s;
    s.g.set_colour(99);
    EXPECT_EQ(s.g.colour(), 15);
    s.g.set_colour(-4);
    EXPECT_EQ(s.g.colour(), 0);
    s.g.put_pixel(1, 1, 40);
    EXPECT_EQ(s.at(1, 1), 15);
    EXPECT_EQ(pc::pixel_of(1e300), far);
    EXPECT_EQ(pc::pixel_of(-1e300), -far);
    EXPECT_EQ(pc::pixel_of(std::nan("")), -far);
    EXPECT_EQ(pc::pixel_of(-2.7), -2);
    EXPECT_EQ(pc::pixel_of(2.7), 2);
}

TEST(Palette, SixBitValuesAsColours) {
    EXPECT_EQ(pc::rgb_of(0), (pc::Rgb{0, 0, 0}));
    EXPECT_EQ(pc::rgb_of(63), (pc::Rgb{255, 255, 255}));
    EXPECT_EQ(pc::rgb_of(20), (pc::Rgb{170, 85, 0}));    // brown
    EXPECT_EQ(pc::rgb_of(62), (pc::Rgb{255, 255, 85}));  // yellow
    EXPECT_EQ(pc::rgb_of(11), (pc::Rgb{0, 170, 255}));
    EXPECT_EQ(pc::rgb_of(52), (pc::Rgb{255, 85, 0}));
}

}  // namespace
