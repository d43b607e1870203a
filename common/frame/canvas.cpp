/*
 * Draws a page into a bitmap and turns it into printer bytes. prnpage comes first: it derives the
 * page's measures and sets the offsets to 0, so that drawing uses page coordinates until prnorigin
 * moves the origin to the picture and narrows the limits. Lines, ellipses and digits all end in
 * dot, which applies the offsets and limits held in the frame globals. prnbytes reads the finished
 * bitmap band by band, so it must run before prnfree.
 */
#include "common/frame/canvas.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "common/frame/globals.h"
#include "platform/textcells.h"

namespace frame {

namespace {

constexpr uint8_t digitfont[10][8] = {
    {0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x78},
    {0x30, 0x70, 0xF0, 0x30, 0x30, 0x30, 0x30, 0xFC},
    {0x78, 0xCC, 0x0C, 0x18, 0x30, 0x60, 0xC4, 0xFC},
    {0x78, 0xCC, 0x0C, 0x38, 0x0C, 0x0C, 0xCC, 0x78},
    {0x18, 0x38, 0x78, 0xD8, 0xFC, 0x18, 0x18, 0x3C},
    {0xFC, 0xC0, 0xC0, 0x78, 0x0C, 0x0C, 0xCC, 0x78},
    {0x78, 0xCC, 0xC0, 0xF8, 0xCC, 0xCC, 0xCC, 0x78},
    {0xFC, 0x8C, 0x0C, 0x18, 0x18, 0x30, 0x30, 0x30},
    {0x78, 0xCC, 0xCC, 0x78, 0xCC, 0xCC, 0xCC, 0x78},
    {0x78, 0xCC, 0xCC, 0xCC, 0x7C, 0x0C, 0xCC, 0x78},
};

// Coordinates within this bound are stepped as they are; a line reaching beyond it is first
// cut to the picture in double.
constexpr double steplimit = 1 << 15;

// The test for negative values comes before the offset, so in picture coordinates it cuts at the
// picture's left and top edge; the upper limits hold after the offset. Page row 13 lies in band 1
// with mask 0x80 >> 5 = 0x04.
void dot(long x, long y) {
    if (x < 0 || y < 0) return;
    x += prnxoff;
    if (x > prnxlim) return;
    y += prnyoff;
    if (y > prnylim) return;
    const long index = (y / 8) * static_cast<long>(prncols) + x;
    prnbitmap[index] |= static_cast<uint8_t>(0x80 >> (y % 8));
}

int sign(long v) {
    return (v > 0) - (v < 0);
}

// The stepping of prnline; `thick` also sets the two neighbours across the line.
void step(long x1, long y1, long x2, long y2, bool thick) {
    const long ax = std::labs(x2 - x1), ay = std::labs(y2 - y1);
    const long n = ax > ay ? ax : ay;
    // The smaller start value for a falling coordinate makes ties fall the same way from either
    // end: (0,0) to (2,1) and back both set (0,0), (1,1) and (2,1). With n = 0 the signs are 0 and
    // one dot is set.
    long ex = x2 < x1 ? (n - 1) / 2 : n / 2;
    long ey = y2 < y1 ? (n - 1) / 2 : n / 2;
    const int sx = sign(x2 - x1), sy = sign(y2 - y1);
    long x = x1, y = y1;
    for (long k = 0; k <= n; ++k) {
        dot(x, y);
        if (thick) {
            if (ax < ay) {
                dot(x - 1, y);
                dot(x + 1, y);
            } else {
                dot(x, y - 1);
                dot(x, y + 1);
            }
        }
        ey += ay;
        if (ey >= n) {
            ey -= n;
            y += sy;
        }
        ex += ax;
        if (ex >= n) {
            ex -= n;
            x += sx;
        }
    }
}

// Liang-Barsky: cuts the segment to [lo, hix] x [lo, hiy]; false when nothing is left (or a
// coordinate is not a number).
bool clip(double& x1, double& y1, double& x2, double& y2, double lo, double hix, double hiy) {
    // t0 and t1 bound the part of the segment still kept; an edge crossed inwards (p < 0) can only
    // raise t0, one crossed outwards only lower t1. For x from -100000 to 100000 and lo = -2, t =
    // -99998 / -200000 = 0.49999, which puts the start at -2.
    double t0 = 0, t1 = 1;
    const double ddx = x2 - x1, ddy = y2 - y1;
    const double p[4] = {-ddx, ddx, -ddy, ddy};
    const double q[4] = {x1 - lo, hix - x1, y1 - lo, hiy - y1};
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(p[i]) || std::isnan(q[i])) return false;
        // The segment runs parallel to this edge, so it is either wholly outside or not cut by it;
        // this also avoids a division by 0.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double nx1 = x1 + t0 * ddx, ny1 = y1 + t0 * ddy;
    const double nx2 = x1 + t1 * ddx, ny2 = y1 + t1 * ddy;
    x1 = std::round(nx1), y1 = std::round(ny1), x2 = std::round(nx2), y2 = std::round(ny2);
    return true;
}

// False for NaN as well, since both comparisons fail. Callers rely on it to keep the conversion in
// whole within range.
bool near(double v) {
    return v >= -steplimit && v <= steplimit;
}

// Floor rather than a plain cast: -0.5 becomes -1, which dot drops, instead of 0 on the picture's
// edge.
long whole(double v) {
    return static_cast<long>(std::floor(v));
}

void line(double x1, double y1, double x2, double y2, bool thick) {
    if (!(near(x1) && near(y1) && near(x2) && near(y2))) {
        // Two dots of margin keep the thick line's neighbours at the picture's edge.
        if (!clip(x1, y1, x2, y2, -2, prnxlim - prnxoff + 2.0, prnylim - prnyoff + 2.0)) return;
    }
    step(whole(x1), whole(y1), whole(x2), whole(y2), thick);
}

// The points of the ellipse outline, handed to `put` as (x offset, y offset) pairs.
template <class Put>
void ellipsepoints(int a, int b, Put put) {
    if (a < 1) a = 1;
    if (b < 1) b = 1;
    const double da = a, db = b;
    // k is the column where the outline reaches a slope of 45 degrees. Up to there one point per
    // column leaves no gaps, beyond it one point per row. For a = b = 5, k is 4 and n ends at 3,
    // so the second loop takes rows 2 to 0.
    const int k = static_cast<int>(da * da / std::hypot(da, db) + 0.5);
    int n = b;
    for (int i = 0; i <= k; ++i) {
        n = static_cast<int>(db * std::sqrt(da * da - double(i) * i) / da + 0.5);
        put(i, n);
    }
    for (int m = n - 1; m >= 0; --m) {
        const int o = static_cast<int>(da * std::sqrt(db * db - double(m) * m) / db + 0.5);
        put(o, m);
    }
}

}  // namespace

// The width is cut so that prncols never exceeds 960. With width 640, margins of 10 and an aspect
// of 5/6, prnwidth is 639, prnheight trunc(266.25 + 0.5) = 266 and prncols 662, one more than
// prnframex. After a null return the measures are already set but there is no bitmap, so nothing
// may be drawn.
uint8_t* prnpage(int width, int left, int right, int top, int bottom) {
    prnleft = left + 1;
    prntop = top + 1;
    const int room = 958 - left - right;
    const int f = width < room ? width : room;
    prnwidth = f - 1;
    prnheight = static_cast<int>(prnwidth * screenaspect / 2.0 + 0.5);
    prnframex = prnwidth + left + right + 2;
    prnframey = prnheight + top + bottom + 2;
    prncols = left + right + f + 2;
    prnbands = static_cast<int>(std::ceil((prnframey + 1) / 8.0));
    prnxoff = prnyoff = 0;
    prnxlim = prnframex;
    prnylim = prnframey;
    try {
        prnbitmap.assign(static_cast<size_t>(prnbands) * prncols, 0);
    } catch (const std::bad_alloc&) {
        prnbitmap.clear();
        return nullptr;
    }
    return prnbitmap.data();
}

// The size stays the same, so the pointer from prnpage remains valid; origin and limits are kept
// too.
void prnclear() {
    prnbitmap.assign(prnbitmap.size(), 0);
}

// Swapping with an empty vector gives the memory back, where clear would keep the capacity.
void prnfree() {
    std::vector<uint8_t>().swap(prnbitmap);
}

void prnorigin() {
    prnxoff = prnleft;
    prnyoff = prntop;
    prnxlim = prnleft + prnwidth;
    prnylim = prntop + prnheight;
}

void prnpixel(double x, double y) {
    if (near(x) && near(y)) dot(whole(x), whole(y));
}

void prnline(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, false);
}

void prnthick(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2, true);
}

void prnrect(double x1, double y1, double x2, double y2) {
    prnline(x1, y1, x2, y1);
    prnline(x2, y1, x2, y2);
    prnline(x2, y2, x1, y2);
    prnline(x1, y2, x1, y1);
}

// Points on the axes are set twice, which does no harm because dot only ors bits in.
void prnellipse(double x, double y, int a, int b) {
    if (!(near(x) && near(y))) return;
    const long cx = whole(x), cy = whole(y);
    ellipsepoints(a, b, [&](int i, int n) {
        dot(cx + i, cy + n);
        dot(cx - i, cy + n);
        dot(cx + i, cy - n);
        dot(cx - i, cy - n);
    });
}

// Fills by joining each outline point to its mirror image with a horizontal run, above and below
// the centre.
void prnfillellipse(double x, double y, int a, int b) {
    if (!(near(x) && near(y))) return;
    const long cx = whole(x), cy = whole(y);
    ellipsepoints(a, b, [&](int i, int n) {
        step(cx - i, cy + n, cx + i, cy + n, false);
        step(cx - i, cy - n, cx + i, cy - n, false);
    });
}

const uint8_t* prnglyph(char digit) {
    if (digit < '0' || digit > '9') return nullptr;
    return digitfont[digit - '0'];
}

void prndigit(double x, double y, char ch) {
    const uint8_t* rows = prnglyph(ch);
    if (!rows || !(near(x) && near(y))) return;
    const long cx = whole(x), cy = whole(y);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (rows[r] & (0x80 >> c)) dot(cx + c, cy + r);
}

// A character without a glyph still takes its 8 dots, so "1.5" leaves a gap between the digits.
void prntext(double x, double y, std::string_view text) {
    for (char ch : text) {
        prndigit(x, y, ch);
        x += 8;
    }
}

// Stays a double, so a point far outside the window cannot overflow. With a window from 0 to 10
// and prnwidth 100, x = 2.56 gives trunc(25.6 + 0.5) = 26.
double prnmapx(double x) {
    const double ex = (xmax - xmin) / prnwidth;
    return std::trunc((x - xmin) / ex + 0.5);
}

// The scale comes from the x range, doubled for the taller dot rows, which keeps proportions true.
// Rows count downwards, so ymin falls on row prnheight.
double prnmapy(double y) {
    const double ey = (xmax - xmin) / prnwidth * 2.0;
    return prnheight - std::trunc((y - ymin) / ey + 0.5);
}

std::string prnbytes(std::string_view title) {
    std::string out = "\x1b@\x1bP\x1b\x33\x18";
    // A character is 12 dots wide, and this is the column where a centred title ends. With prnleft
    // 11, prnwidth 639 and 20 characters it is 901 / 24 = 37, hence 17 blanks; a title too long
    // for its field gets none.
    const unsigned field =
        (static_cast<unsigned>(title.size()) * 12 + 2u * prnleft + prnwidth) / 24;
    if (title.size() < field) out.append(field - title.size(), ' ');
    out += pc::blank_controls(title, pc::ShownOn::printer);
    out += '\n';
    for (int band = 0; band < prnbands; ++band) {
        out += "\x1bL";
        // Low byte first: 662 columns go out as 150 and 2. The count must match the bytes that
        // follow, since it is what makes the printer take them as dots, whatever their values.
        out += static_cast<char>(prncols % 256);
        out += static_cast<char>(prncols / 256);
        out.append(
            reinterpret_cast<const char*>(prnbitmap.data()) + static_cast<size_t>(band) * prncols,
            prncols);
        out += '\n';
    }
    // The digit is written as \x32 because a plain 2 after \x1b would be read as part of the hex
    // escape.
    out += "\x1b\x32";
    return out;
}

}  // namespace frame
