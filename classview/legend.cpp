/*
 * Draws the key to the class fills as a stack of boxes, working down from the top class. It moves
 * xbox on from where options left it, so options must run before each call, and it loads the class
 * fills that drawscreen uses later.
 */
#include "classview/legend.h"

#include <cstdio>

#include "classview/classes.h"
#include "classview/state.h"
#include "common/frame/globals.h"
#include "platform/graph.h"

namespace classview {

void legend() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    const int yline = hline + RESOL * hblank;
    xbox += 3 * wlett / 4;
    const int x = xbox + 8 * wlett;  // the arrows' tips
    // Lower edge of the top box, e.g. 406 - 2 * 16 = 374 on VGA with two limits.
    int y = ydown - RESOL * hline - ncol * yline;
    if (COL)
        initcol(ncol);
    else
        initfill(ncol);

    g.set_text_justify(pc::HJustify::left, pc::VJustify::centre);
    ybox = y - yline;
    g.out_text_xy(xbox - wlett / 2, ybox - hlett - RESOL * hlett - 1, leg);
    for (int n = ncol; n >= 0; --n) {
        fillstyle(n + 1);
        g.flat_bar(xbox, y - yline, xbox + 6 * wlett, y);
        // Limit n sits at the lower edge of the box of class n + 1; the bottom box has none.
        if (n != 0) {
            g.line(x, y, x + 2, y - 2);
            g.line(x, y, x + 2, y + 2);
            g.line(x, y, x + wlett, y);
            char text[32];
            std::snprintf(text, sizeof text, "%.3E", limits[n - 1]);
            g.out_text_xy(x + 5 * wlett / 2, y + 1, text);
        }
        y += yline;
    }
    g.set_text_justify(pc::HJustify::left, pc::VJustify::top);
    g.set_fill_style(pc::FillStyle::solid, 0);
}

}  // namespace classview
