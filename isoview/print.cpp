/*
 * Puts the picture on the printer page by reading the same files as the screen version, but
 * without pauses. print hands printisolines to the common print command as the page to draw. The
 * text labels of opaska.AUX are not part of this page.
 */
#include "isoview/print.h"

#include <string>

#include "common/frame/canvas.h"
#include "common/frame/globals.h"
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
    // These corners include prnleft and prntop themselves, so the frame comes before prnorigin;
    // the mapped coordinates after it have no margin added here. The frame lies one unit outside
    // the picture.
    prnrect(prnleft - 1, prntop - 1, prnleft + prnwidth + 1, prntop + prnheight + 1);
    prnorigin();
    if (const auto f = pc::InFile::open("crtez.AUX"))
        for (const auto& s : viewfiles::read_segments(*f))
            if (s.code != 0 || numborder) prnsegment(s);
    if (natborder)
        if (const auto f = pc::InFile::open("granica.AUX"))
            for (const auto& s : viewfiles::read_border(*f)) prnsegment(s);
    if (labelsavail)
        if (const auto f = pc::InFile::open("dopun2.AUX"))
            for (const auto& l : read_labels(*f))
                prntext(prnmapx(l.x) - 4, prnmapy(l.y) - 4, std::to_string(l.k));
    if (stationson) {
        if (const auto f = pc::InFile::open("tocke.AUX")) {
            for (const auto& p : viewfiles::read_positions(*f)) {
                const double qx = prnmapx(p.x), qy = prnmapy(p.y);
                prnellipse(qx, qy, 5, 3);
                prnpixel(qx, qy);
            }
        }
    }
}

void print() {
    frame::printscreen({printisolines, {}, 0});
}

}  // namespace isoview
