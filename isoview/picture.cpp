/*
 * Draws the picture in layers: border, isolines in file order, points, then the text labels. A
 * change of segment code marks the start of another isoline, and that is where the optional pause
 * and the isoline's number come in. A pause can clear the pausing flag, after which the rest is
 * drawn without stopping.
 */
#include "isoview/picture.h"

#include <string>

#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/mouse.h"
#include "common/frame/startup.h"
#include "common/viewfiles/viewfiles.h"
#include "isoview/files.h"
#include "isoview/state.h"
#include "platform/graph.h"
#include "platform/keyboard.h"

namespace isoview {

namespace {

constexpr int key_enter = 13;
constexpr int scan_alt_enter = 28;

void line(pc::Graphics& g, const viewfiles::Segment& s) {
    g.line(frame::mapx(s.x1), frame::mapy(s.y1), frame::mapx(s.x2), frame::mapy(s.y2));
}

// Whether the left button went down since the last look at its press count.
bool clicked() {
    // mouseflag is tested first, so the press count is not asked for or dereferenced without a
    // mouse.
    return frame::mouseflag && frame::mousepress(0)->count > 0;
}

}  // namespace

void pausefield() {
    for (;;) {
        frame::statusline("Press ENTER to continue", false);
        if (frame::mouseflag) frame::mousehide();
        // Polls so that a click can end the wait as well as a key. Keys other than the two below
        // start the wait again.
        while (!pc::key_waiting())
            if (clicked()) return;
        const pc::Key k = pc::read_key();
        if (k.ch == key_enter) return;
        // A character of 0 marks an extended key, told apart by its scan code. Alt+Enter also ends
        // all later pauses of this drawing.
        if (k.ch == 0 && k.scan == scan_alt_enter) {
            pausing = false;
            return;
        }
    }
}

void drawisolines() {
    pc::Graphics& g = pc::graphics();
    if (frame::natborder)
        for (const auto& s : viewfiles::read_border(*frame::openrequired("granica.AUX")))
            line(g, s);

    const std::vector<viewfiles::Segment> segments =
        viewfiles::read_segments(*frame::openrequired("crtez.AUX"));
    std::vector<Label> labels;
    if (labelsavail) labels = read_labels(*frame::openrequired("dopun2.AUX"));

    // Index of the next unused label. It moves on only when its isoline turns up, so labels must
    // follow the order of the drawing: with labels 1 and 3 and codes 1, 2, 3, label 3 waits
    // through code 2.
    size_t pending = 0;
    long current = 0;
    for (const auto& s : segments) {
        if (s.code != current) {
            // Pauses after a finished isoline, so there is none before the first.
            if (pausing && current != 0) pausefield();
            current = s.code;
            if (pending < labels.size() && labels[pending].k == current) {
                const int px = frame::mapx(labels[pending].x);
                const int py = frame::mapy(labels[pending].y);
                // The number is centred on its point and left out if its corner would be negative,
                // but the label still counts as used.
                if (px >= frame::wlett / 2 && py >= frame::hlett / 2)
                    g.out_text_xy(px - frame::wlett / 2, py - frame::hlett / 2,
                                  std::to_string(current));
                ++pending;
            }
        }
        if (s.code != 0 || frame::numborder) line(g, s);
    }

    if (frame::stationson) {
        // No code change follows the last isoline, so its pause is made here, before the points
        // cover it.
        if (pausing && current != 0) pausefield();
        for (const auto& p : viewfiles::read_positions(*frame::openrequired("tocke.AUX"))) {
            const int px = frame::mapx(p.x), py = frame::mapy(p.y);
            g.circle(px, py, 3);
            g.put_pixel(px, py, frame::maxcol);
        }
    }

    if (frame::stage == 0) {
        if (const auto f = pc::InFile::open("opaska.AUX")) {
            for (const auto& l : viewfiles::read_text_labels(*f)) {
                const int px = frame::mapx(l.x), py = frame::mapy(l.y);
                if (px >= 0 && py >= 0) g.out_text_xy(px, py, l.text);
            }
        }
    }
}

}  // namespace isoview
