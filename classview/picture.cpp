/*
 * Draws the picture once and then waits for keys. In screen the order counts: graphics mode comes
 * before any drawing, options sets the xbox that legend moves on from, and legend loads the class
 * colours or patterns that drawscreen fills with. Alt-I leads to no redraw: the key loop calls the
 * colour switch and goes on waiting.
 */
#include "classview/picture.h"

#include <algorithm>
#include <vector>

#include "classview/classes.h"
#include "classview/legend.h"
#include "classview/state.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/keyboard.h"

namespace classview {

namespace {

constexpr int alt_i = 23;

}  // namespace

void screen() {
    using namespace frame;
    pc::set_graph_mode(graphmode);
    pc::Graphics& g = pc::graphics();
    g.rectangle(xview - 1, yview - 1, xview + xscreen + 1, yview + yscreen + 1);
    g.out_text_xy(xview + (xscreen - g.text_width(title)) / 2, yview - hline, title);
    options();
    legend();
    drawscreen();
}

void options() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    ybox = yview + hblank;
    xbox = xview + xscreen + 2 + 5 * wlett / 2;
    g.out_text_xy(xbox, ybox + hlett, "     C-continue");
    g.rectangle(xbox - 1, ybox - 1, xbox + 20 * wlett, ybox + 3 * hlett);
}

void drawscreen() {
    using frame::maxcol;
    pc::Graphics& g = pc::graphics();
    frame::drawingarea();
    // With two limits there are three classes: a record of class 12 becomes 3, one of class -1
    // becomes 1, and 0 stays a line.
    const int classes = ncol + 1;
    std::vector<pc::Point> pts;
    for (const Polygon& p : polygons) {
        // A class above the top is drawn as the top class; one below 0 as class 1.
        const int c = p.cls < 0 ? 1 : static_cast<int>(std::min<long>(p.cls, classes));
        pts.clear();
        for (const auto& v : p.vertices) pts.push_back({frame::mapx(v.x), frame::mapy(v.y)});
        g.set_colour(c == 0 ? maxcol : c);
        // read_drawing kept no record below two vertices, so pts[1] exists.
        if (pts.size() <= 2) {
            g.line(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
        } else if (c == 0) {
            g.draw_poly(pts);
        } else {
            // Colour 0 is for the outline of fill_poly, which parts neighbouring squares even when
            // they share a class.
            g.set_colour(0);
            fillstyle(c);
            g.fill_poly(pts);
        }
    }
    g.set_fill_style(pc::FillStyle::solid, 0);
}

void keyloop() {
    for (;;) {
        const pc::Key k = pc::read_key();
        // Extended keys come with ch 0 and are told apart by their scan code.
        if (k.ch == 0) {
            if (k.scan == alt_i) frame::switchcolors();
            continue;
        }
        if ((k.ch & ~0x20) == 'C') break;
    }
    pc::restore_crt_mode();
}

}  // namespace classview
