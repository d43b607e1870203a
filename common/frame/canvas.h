// The printer canvas: a page drawn dot by dot into a bitmap laid out in the printer's bands
// (8 dot rows each, bit 7 the top pin), a font of the ten digits, and the ESC/P byte stream
// that sends the page at 120 dots per inch under a centred title line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Sets up the page (the canvas globals) and allocates its bitmap, cleared; the bitmap, or
// null when memory is short.
uint8_t* prnpage(int width, int left, int right, int top, int bottom);
void prnclear();
// Frees the bitmap after a page.
void prnfree();
// Picture coordinates from here on: origin at (prnleft, prntop), clipped to the picture.
void prnorigin();

// The drawing operations take whole dots. Coordinates are doubles so that a point mapped
// from a narrow window, far off the page, is clipped in double and never overflows; a line is
// cut to the page before it is stepped, so no line takes longer than the page is wide.
void prnpixel(double x, double y);
void prnline(double x1, double y1, double x2, double y2);
void prnthick(double x1, double y1, double x2, double y2);
void prnrect(double x1, double y1, double x2, double y2);
void prnellipse(double x, double y, int a, int b);
void prnfillellipse(double x, double y, int a, int b);
// One digit glyph with its top-left dot at (x, y); any other character sets nothing.
void prndigit(double x, double y, char ch);
// prndigit for each character, advancing 8 dots.
void prntext(double x, double y, std::string_view text);

// The 8 x 8 glyph rows of a digit, bit 7 the leftmost dot.
const uint8_t* prnglyph(char digit);

// The print mapping of the user window onto the picture: prnwidth dots across, a dot row
// counting as two dot columns.
double prnmapx(double x);
double prnmapy(double y);

// The bytes of the page: reset, 10 cpi, band line spacing, the title right-aligned in the
// field that centres it (the printer's control bytes shown as blanks), every band as a bit-image
// record, and the line spacing back to 1/6 inch.
std::string prnbytes(std::string_view title);

}  // namespace frame
