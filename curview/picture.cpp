/*
 * Draws the current field on the screen from the drawing files, which are read again at each call.
 * scalebarof holds the arithmetic of the scale bar apart from any device, so that the screen and
 * the printer share it with their own unit and limit. drawcurrent follows the picture options and
 * the stage, and calls scalebar partway through.
 */
#include "curview/picture.h"

#include <cmath>
#include <string>

#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/numbers.h"
#include "common/viewfiles/viewfiles.h"
#include "curview/state.h"
#include "platform/graph.h"

namespace curview {

std::optional<Bar> scalebarof(double scaling, double l, double v, double unit, int limit) {
    if (scaling == 0) return std::nullopt;
    // The exact length in pixels. With scaling 1, l = 2, v = 10 and unit 0.3 it is 6.67; the bar
    // becomes 7 long and its value 7 * 10 / 6.67 = 10.5, so the label fits the rounded bar.
    const double x = std::fabs(scaling * l / unit);
    if (!(x > 0) || !std::isfinite(x)) return std::nullopt;
    const double rounded = std::trunc(x + 0.5);
    // Compared as doubles before the cast, because a huge length would not fit an int.
    int c = rounded >= limit ? limit : static_cast<int>(rounded);
    if (c <= 0) c = 1;
    return Bar{c, c * v / x};
}

void scalebar() {
    using namespace frame;
    const auto bar = scalebarof(scaling, scalel, scalev, dx, xscreen / 2 - 16 * wlett);
    if (!bar) return;
    pc::Graphics& g = pc::graphics();
    g.set_viewport(xdown, ydown + hblank, xview + xscreen, yfull, true);
    const std::string text = numtext(bar->value) + " CM/S: ";
    g.out_text_xy(0, 1, text);
    const int x = g.text_width(text), y = 1 + hlett / 2;
    // Both end pixels are drawn, hence the - 1.
    g.line(x, y, x + bar->length - 1, y);
    // drawcurrent goes on drawing map coordinates after this call, so the viewport has to be put
    // back.
    drawingarea();
}

void drawcurrent() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    const auto line = [&g](double x1, double y1, double x2, double y2) {
        g.line(mapx(x1), mapy(y1), mapx(x2), mapy(y2));
    };
    if (natborder)
        for (const auto& s : viewfiles::read_border(*openrequired("granica.AUX")))
            line(s.x1, s.y1, s.x2, s.y2);
    scalebar();
    for (const auto& s : viewfiles::read_segments(*openrequired("crtez.AUX"))) {
        if (s.code != 0) {
            g.circle(mapx(s.x1), mapy(s.y1), 1);
            // Scaling stretches a vector from its knot: (2, 2) to (3, 2.5) at scaling 2 ends at
            // (4, 3). Border segments, code 0, are never scaled.
            line(s.x1, s.y1, s.x1 + scaling * (s.x2 - s.x1), s.y1 + scaling * (s.y2 - s.y1));
        } else if (numborder) {
            line(s.x1, s.y1, s.x2, s.y2);
        }
    }
    if (stationson)
        for (const auto& p : viewfiles::read_positions(*openrequired("dopun1.AUX")))
            g.circle(mapx(p.x), mapy(p.y), 5);
    if (stage == 0) {
        if (const auto f = pc::InFile::open("opaska.AUX")) {
            for (const auto& l : viewfiles::read_text_labels(*f)) {
                const int px = mapx(l.x), py = mapy(l.y);
                if (px >= 0 && py >= 0) g.out_text_xy(px, py, l.text);
            }
        }
    }
}

}  // namespace curview
