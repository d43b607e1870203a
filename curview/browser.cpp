/*
 * Runs the stage in which a cursor on the water knots shows their coordinates and velocity in a
 * panel. browser() loads the grid first, because the size and water codes it puts into frame's
 * globals are needed to read the velocities and to find a start knot. It then draws the screen,
 * reads the velocities and hands showvalues to frame as the callback for cursor moves. The step,
 * velocity and placement variables carry the data from the readers to paneltexts, which indexes
 * them without a check.
 */
#include "curview/browser.h"

#include <vector>

#include "common/domain/domain.h"
#include "common/frame/cursor.h"
#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/numbers.h"
#include "common/frame/startup.h"
#include "curview/files.h"
#include "curview/inputs.h"
#include "curview/state.h"
#include "platform/graph.h"

namespace curview {

namespace {

// The loading notice keeps the scale bar at the left of the status strip.
constexpr int loading_letters = 23;

// The browser's data, read when the stage begins.
double step = 0;
Velocity velocity;
domain::Placement placement;

void readmask() {
    Adjust grid = load_adjust(false);
    frame::nx = grid.nx;
    frame::ny = grid.ny;
    step = grid.step;
    frame::water = std::move(grid.codes);

    frame::gridwindow(frame::nx, frame::ny);
    frame::scaling = 1;
    frame::startoptions(false, stationsavail);
}

void readvelocity() {
    // The strip is narrowed before the notice goes out, so that the scale bar screen() has just
    // drawn survives both the notice and its clearing; xdown returns to xview at the end.
    frame::xdown = frame::xview + frame::xscreen - loading_letters * frame::wlett;
    frame::statusline("^ L O A D I N G ", false);
    velocity = read_velocity(*frame::openrequired("draga.AUX"), frame::nx, frame::ny);
    // This file is optional: without a readable placement the initial one stays, and knot (5, 2)
    // at step 0.5 shows 2.50 and 1.00.
    if (const auto f = pc::InFile::open("domain.AUX"))
        if (const auto p = domain::read_placement(*f)) placement = *p;
    frame::statusline("", false);
    frame::xdown = frame::xview;
}

// The value rows of the panel: grid coordinates, user coordinates, velocity.
int valuerow(int block) {
    using namespace frame;
    // Has to agree with the label rows startbrowser lays out; the tests expect the blocks at 330,
    // 364 and 398, a step of 34.
    return hline2 + block * (2 * hline + hline2);
}

void showvalues() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    const PanelTexts t = paneltexts(icell, jcell);
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    const std::string* texts[][2] = {{&t.gi, &t.gj}, {&t.ux, &t.uy}, {&t.vx, &t.vy}};
    for (int b = 0; b < 3; ++b) {
        const int y = valuerow(b);
        // Wipes both old texts with the fill style startbrowser set, since a shorter number would
        // leave the tail of a longer one.
        g.bar(0, y, xfull - xbox, y + 2 * hlett);
        g.out_text_xy(0, y, *texts[b][0]);
        g.out_text_xy(0, y + hlett, *texts[b][1]);
    }
    drawingarea();
}

// Places the panel's labels and the cursor on the first water knot; false on a grid
// without water, which has no place for the cursor.
bool startbrowser() {
    using namespace frame;
    int i = 0, j = 0;
    const bool found = startknot(nx, ny, iswater, i, j);
    xbox += wlett * 3 / 2;
    ybox = ydown - 5 * hline - hlett - 3 * hline2;
    pc::Graphics& g = pc::graphics();
    g.set_fill_style(pc::FillStyle::solid, 0);
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    const int y1 = hline2, y2 = y1 + hlett + hline + hblank,
              y3 = y2 + hline2 + hlett + hline + hblank;
    g.out_text_xy(0, 0, "grid coordinates:");
    g.out_text_xy(0, y1, "    x:");
    g.out_text_xy(0, y1 + hlett, "    y:");
    g.out_text_xy(0, y2, "user coord. (km):");
    g.out_text_xy(0, y2 + hline2, "    x:");
    g.out_text_xy(0, y2 + hline2 + hlett, "    y:");
    g.out_text_xy(0, y3, "velocity (cm/s):");
    g.out_text_xy(0, y3 + hline2, "   vx:");
    g.out_text_xy(0, y3 + hline2 + hlett, "   vy:");
    // From here on xbox is the left edge of the values, which showvalues relies on, so the shift
    // comes before gotocell.
    xbox += 6 * wlett;
    drawingarea();
    if (found) {
        icell = i;
        jcell = j;
        gotocell(i, j, showvalues);
    }
    return found;
}

}  // namespace

PanelTexts paneltexts(int i, int j) {
    const domain::UserXY u = domain::user_coords(placement, step, i + 1, j + 1);
    // Same layout as read_velocity: with ny = 5, knot (5, 2) is element 5 * 5 + 2 = 27.
    const size_t k = static_cast<size_t>(i) * frame::ny + j;
    return {frame::knottexts(i, j, u.x, u.y), frame::numtext(velocity.vx[k]),
            frame::numtext(velocity.vy[k])};
}

void browser() {
    frame::stage = 1;
    readmask();
    screen();
    readvelocity();
    if (startbrowser())
        frame::browse(showvalues);
    else
        frame::waitforc();
    pc::restore_crt_mode();
    frame::water.clear();
    velocity = {};
    frame::savebuf = {};
}

}  // namespace curview
