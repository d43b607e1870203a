/*
 * Draws the knot grid and its legend, and moves the cursor cross for both editing modes. screen
 * sets the scale and draws everything once; drawgrid can be called again to rebuild the grid and
 * put the cursor back at its start. A move is proposed by movecursor or pollmouse, and moveknot
 * decides where the cursor lands. Callers put erasecross before the move and showcursor after it,
 * since the cross is removed by restoring the pixels saved under it at xcur, ycur.
 */
#include "knotedit/picture.h"

#include <algorithm>
#include <cstdio>

#include "common/frame/cursor.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/mouse.h"
#include "knotedit/state.h"
#include "platform/graph.h"

namespace knotedit {

namespace {

using frame::hlett;
using frame::wlett;

void legendbox() {
    static const char* const texts[2][6] = {
        {" Defining boundary", " values:", "   B - begining knot", "   E - ending knot",
         "   S - sampling", "   R - restore"},
        {"   The grid-knots", "representing the main", "body of eddy must be:",
         "  - marked   [ M ]", "  - cleared  [ C ]", " quit & save   [ Q ]"},
    };
    pc::Graphics& g = pc::graphics();
    frame::ybox = frame::yview + hlett;
    frame::xbox = frame::xview + frame::xscreen + 5 * wlett / 2 + 2;
    g.set_colour(textcol);
    int y = frame::yview + 3 * hlett;
    for (int line = 0; line < 6; ++line) {
        if (line > 0) y += frame::hline + frame::hblank;
        // mode picks the row of texts: 1 is the eddy, 0 the boundary walk.
        g.out_text_xy(frame::xbox, y, texts[mode][line]);
    }
    // y still holds the last text line, so the frame's lower edge follows the text.
    g.rectangle(frame::xbox - wlett - 1, frame::ybox - 1, frame::xbox + 22 * wlett, y + 3 * hlett);
}

void findstart() {
    // The cursor starts on a knot with code 1; readadjust has already refused a grid without one.
    frame::startknot(
        frame::nx, frame::ny, [](int i, int j) { return code(i, j) == 1; }, frame::icell,
        frame::jcell);
    frame::xbox = frame::xview + frame::xscreen + 4 * wlett + 2;
    frame::ybox = frame::ydown - 2 * hlett - frame::hblank;
    pc::Graphics& g = pc::graphics();
    g.set_viewport(0, 0, frame::xfull, frame::yfull, true);
    g.set_colour(textcol);
    g.set_fill_style(pc::FillStyle::solid, panelcol);
    g.rectangle(frame::xbox - 1, frame::ybox - hlett - 1, frame::xbox + 18 * wlett,
                frame::ybox + 2 * hlett);
    // From here on xbox, ybox is where the position text starts. showposition writes there and
    // askflow places its panel from it, so the legend's values are gone.
    frame::xbox += 3 * wlett;
    frame::drawingarea();
}

// A pixel of the cross: boundary colour becomes water colour, anything else boundary colour.
void turn(int x, int y) {
    pc::Graphics& g = pc::graphics();
    g.put_pixel(x, y, g.get_pixel(x, y) == boundcol ? watercol : boundcol);
}

}  // namespace

void screen() {
    frame::xmin = 0;
    frame::ymin = 0;
    // Knots per pixel: 11 knots across 500 pixels give 10 / 500 = 0.02.
    frame::dx = (frame::nx - 1.0) / frame::xscreen;
    frame::dy = frame::dx * frame::aspect;
    pc::set_graph_mode(frame::graphmode);
    pc::Graphics& g = pc::graphics();
    g.set_colour(boundcol);
    g.rectangle(frame::xview - 1, frame::yview - 1, frame::xview + frame::xscreen + 1,
                frame::yview + frame::yscreen + 1);
    legendbox();
    drawgrid();
}

void drawgrid() {
    using frame::mapx;
    using frame::mapy;
    pc::Graphics& g = pc::graphics();
    frame::drawingarea();
    g.set_colour(boundcol);
    g.set_thickness(3);
    // An edge joins two knots above water: boundary knots and marked knots. Edges shared by
    // two cells are drawn twice.
    const auto edge = [&](int i1, int j1, int i2, int j2) {
        if (code(i1, j1) > 1 && code(i2, j2) > 1) g.line(mapx(i1), mapy(j1), mapx(i2), mapy(j2));
    };
    // Goes through the cells and tries the four sides of each, the two along j first, then the two
    // along i. With ny = 1 there are no cells and no edges.
    for (int i = 0; i < frame::nx - 1; ++i) {
        for (int j = 0; j < frame::ny - 1; ++j) {
            for (int k = i; k <= i + 1; ++k) edge(k, j, k, j + 1);
            for (int m = j; m <= j + 1; ++m) edge(i, m, i + 1, m);
        }
    }
    g.set_thickness(1);
    // Sets the cursor knot that the fill below starts from.
    findstart();
    g.set_fill_style(pc::FillStyle::solid, watercol);
    // The fill stops at the boundary colour, so it colours just the water connected to the
    // starting knot. It comes before showcursor because the cross has pixels of that same colour.
    g.flood_fill(mapx(frame::icell), mapy(frame::jcell), boundcol);
    showcursor();
}

void showposition() {
    pc::Graphics& g = pc::graphics();
    g.set_viewport(0, 0, frame::xfull, frame::yfull, true);
    g.set_colour(textcol);
    g.set_fill_style(pc::FillStyle::solid, panelcol);
    // Wipes the old text over 12 letters, the length of "x=  3  y= 12".
    g.bar(frame::xbox, frame::ybox, frame::xbox + 12 * wlett, frame::ybox + hlett);
    char text[32];
    std::snprintf(text, sizeof text, "x= %2d  y= %2d", frame::icell + 1, frame::jcell + 1);
    g.out_text_xy(frame::xbox, frame::ybox, text);
    frame::drawingarea();
}

void showcursor() {
    frame::xcur = frame::mapx(frame::icell);
    frame::ycur = frame::mapy(frame::jcell);
    if (frame::mouseflag) {
        // The driver keeps its position on the screen: a cursor on a row clipped above the
        // drawing area would otherwise read as a motion that nobody made.
        frame::lastx = std::clamp(frame::xcur, 0, frame::xfull);
        frame::lasty = std::clamp(frame::ycur, 0, frame::yfull);
        frame::mousesetpos(frame::xcur, frame::ycur);
    }
    drawcross();
    showposition();
}

void drawcross() {
    const int x = frame::xcur, y = frame::ycur;
    // The pixels are saved before any is turned, for erasecross to put back. The two strokes share
    // the centre, which is turned twice: on water it goes to boundary colour and back to water.
    frame::savebuf = pc::graphics().get_image(x - 3, y - 2, x + 3, y + 2);
    for (int xx = x - 3; xx <= x + 3; ++xx) turn(xx, y);
    for (int yy = y - 2; yy <= y + 2; ++yy) turn(x, yy);
}

// xcur and ycur must still be those of the last drawcross, or the saved block lands in the wrong
// place.
void erasecross() {
    pc::graphics().put_image(frame::xcur - 3, frame::ycur - 2, frame::savebuf, pc::PutMode::copy);
}

// Only proposes a target and leaves the cursor knot alone; moveknot applies the grid size and the
// codes.
bool movecursor(int scan, int& ti, int& tj) {
    int di = 0, dj = 0;
    const bool step = frame::cursorstep(scan, di, dj);
    ti = frame::icell + di;
    tj = frame::jcell + dj;
    return step;
}

void moveknot(int ti, int tj, const std::function<bool(int)>& allowed) {
    frame::movecell(ti, tj, frame::nx, frame::ny, frame::icell, frame::jcell,
                    [&](int i, int j) { return allowed(code(i, j)); });
}

void starttracking() {
    if (!frame::mouseflag) return;
    frame::mousehide();
    frame::mousesetpos(frame::xcur, frame::ycur);
    // The position is read back, not assumed, so the first poll compares with what the driver
    // itself reports.
    const frame::MousePositionRecord* at = frame::mousestatus();
    frame::lastx = at->x;
    frame::lasty = at->y;
}

MousePoll pollmouse() {
    const frame::MousePositionRecord* at = frame::mousestatus();
    MousePoll p{false, frame::icell, frame::jcell, at->buttons};
    if (at->x != frame::lastx || at->y != frame::lasty) {
        p.moved = true;
        // One pixel of motion is one knot, and screen y runs down while j runs up. From knot (4,
        // 5), 3 pixels right and 2 up give the target (7, 7), which may lie outside the grid.
        p.ti = frame::icell + (at->x - frame::lastx);
        p.tj = frame::jcell - (at->y - frame::lasty);
        // Stored so that the same motion is not counted again at the next poll.
        frame::lastx = at->x;
        frame::lasty = at->y;
    }
    return p;
}

}  // namespace knotedit
