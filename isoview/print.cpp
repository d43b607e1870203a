/*
 * Builds the printer page straight from the AUX files: print passes printisolines to the print
 * command, and printisolines opens and reads each file it needs again on every call, placing
 * positions through prnmapx and prnmapy.
 */
#include "isoview/print.h"

#include <string>

#include "common/frame/canvas.h"
#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/picture.h"
#include "common/viewfiles/viewfiles.h"
#include "isoview/files.h"
#include "isoview/state.h"

namespace isoview {

namespace {

void prnsegment(const viewfiles::Segment& s) {
    frame::prnline(frame::prnmapx(s.x1), frame::prnmapy(s.y1), frame::prnmapx(s.x2),
                   frame::prnmapy(s.y2));
}

}  // namespace

void printisolines() {
    using namespace frame;
    prnrect(prnleft - 1, prntop - 1, prnleft + prnwidth + 1, prntop + prnheight + 1);
    prnorigin();
    // Code 0 marks the outline, so switching numborder off drops those segments while the numbered
    // isolines stay.
    for (const auto& s : viewfiles::read_segments(*openrequired("crtez.AUX")))
        if (s.code != 0 || numborder) prnsegment(s);
    if (natborder)
        for (const auto& s : viewfiles::read_border(*openrequired("granica.AUX"))) prnsegment(s);
    // A glyph is 8 by 8 dots, so the shift by 4 centres a one-digit number on its label position.
    if (labelsavail)
        for (const auto& l : read_labels(*openrequired("dopun2.AUX")))
            prntext(prnmapx(l.x) - 4, prnmapy(l.y) - 4, std::to_string(l.k));
    if (stationson) {
        for (const auto& p : viewfiles::read_positions(*openrequired("tocke.AUX"))) {
            const double qx = prnmapx(p.x), qy = prnmapy(p.y);
            prnellipse(qx, qy, 5, 3);
            prnpixel(qx, qy);
        }
    }
}

void print() {
    frame::printscreen({printisolines, {}, 0});
}

}  // namespace isoview
