/*
 * Repeats the current picture on the printer canvas and sends a scale bar after it. print() passes
 * printcurrent and printscale to frame::printscreen as callbacks. The page is drawn through
 * frame's canvas calls, whereas the scale bar bypasses the canvas and goes to the printer as text
 * and ESC/P commands, so its bytes must keep their exact order.
 */
#include "curview/print.h"

#include <string>

#include "common/frame/canvas.h"
#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/numbers.h"
#include "common/frame/picture.h"
#include "common/viewfiles/viewfiles.h"
#include "curview/picture.h"
#include "curview/state.h"
#include "platform/printer.h"

namespace curview {

namespace {

// The status strip keeps its left part, where the scale bar is, while the page goes out.
constexpr int strip_letters = 26;
// Bit-image dots on the fifth pin from the top.
constexpr uint8_t fifth_pin = 0x08;

void prnsegment(double x1, double y1, double x2, double y2) {
    frame::prnline(frame::prnmapx(x1), frame::prnmapy(y1), frame::prnmapx(x2), frame::prnmapy(y2));
}

// Low byte first, as ESC/P expects: 300 goes out as 44, 1. n must lie between 0 and 65535.
void put16(int n) {
    pc::printer_put(static_cast<uint8_t>(n % 256));
    pc::printer_put(static_cast<uint8_t>(n / 256));
}

}  // namespace

void printcurrent() {
    using namespace frame;
    prnrect(prnleft - 1, prntop - 1, prnleft + prnwidth + 1, prntop + prnheight + 1);
    prnorigin();
    if (natborder)
        for (const auto& s : viewfiles::read_border(*openrequired("granica.AUX")))
            prnsegment(s.x1, s.y1, s.x2, s.y2);
    // Keep the choice by code and the scaling in step with drawcurrent, or paper and screen will
    // differ.
    for (const auto& s : viewfiles::read_segments(*openrequired("crtez.AUX"))) {
        if (s.code != 0) {
            prnellipse(prnmapx(s.x1), prnmapy(s.y1), 1, 1);
            prnsegment(s.x1, s.y1, s.x1 + scaling * (s.x2 - s.x1), s.y1 + scaling * (s.y2 - s.y1));
        } else if (numborder) {
            prnsegment(s.x1, s.y1, s.x2, s.y2);
        }
    }
    if (stationson)
        for (const auto& p : viewfiles::read_positions(*openrequired("dopun1.AUX")))
            prnellipse(prnmapx(p.x), prnmapy(p.y), 5, 3);
}

void printscale() {
    using namespace frame;
    // The unit here is grid units to a printer dot: a window 10 units wide on 800 dots gives
    // 0.0125, and a limit of 800 / 2 - 192 = 208 dots.
    const auto bar =
        scalebarof(scaling, scalel, scalev, (xmax - xmin) / prnwidth, prnwidth / 2 - 192);
    if (!bar) return;
    // The line starts at the picture's left edge, in sixtieths of an inch.
    pc::printer_put("\x1b$");
    put16(prnleft / 2);
    pc::printer_put(numtext(bar->value) + " CM/S: ");
    pc::printer_put("\x1bL");
    // The count announces how many data bytes follow. It must equal the length of the string sent
    // next, or the printer takes later bytes for dots or prints dots as characters.
    put16(bar->length);
    pc::printer_put(std::string(static_cast<size_t>(bar->length), static_cast<char>(fifth_pin)));
    pc::printer_put(static_cast<uint8_t>(0x0A));
    pc::printer_flush();
}

void print() {
    frame::printscreen({printcurrent, printscale, strip_letters});
}

}  // namespace curview
