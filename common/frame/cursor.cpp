/*
 * Moves a cursor over the water knots and keeps mouse, picture and value panel in step with it.
 * browse turns mouse motion or a key into a target knot, takes the old cursor away and calls
 * gotocell, which applies movecell, maps the knot to pixels, draws the cursor and calls the panel
 * routine. Since savebuf holds a single patch, placed by xcur and ycur, erasing must come before
 * these change.
 */
#include "common/frame/cursor.h"

#include <algorithm>

#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/mouse.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/keyboard.h"

namespace frame {

namespace {

// Puts the mouse on the cursor, whose place is the last position from now on: motion is
// measured from the cursor. Asking the driver instead would take the next motion as the
// place the mouse was put. The driver keeps its position on the screen, and so does the
// last position, so that a cursor beyond the screen's edge reads as no motion.
void mouseoncursor() {
    lastx = std::clamp(xcur, 0, xfull);
    lasty = std::clamp(ycur, 0, yfull);
    mousesetpos(xcur, ycur);
}

}  // namespace

// A target outside the grid is refused whole, not pulled to the edge. With ic and jc inside the
// grid, this first test also keeps every call of allowed in range.
void movecell(int ti, int tj, int nx, int ny, int& ic, int& jc,
              const std::function<bool(int, int)>& allowed) {
    if (ti < 0 || ti >= nx || tj < 0 || tj >= ny) return;
    if (allowed(ti, tj)) {
        ic = ti;
        jc = tj;
    } else if (allowed(ti, jc)) {
        ic = ti;
    } else if (allowed(ic, tj)) {
        jc = tj;
    }
}

// The grid needs at least one knot, as the centre is tested first. On false, i and j hold a knot
// that is not allowed.
bool startknot(int nx, int ny, const std::function<bool(int, int)>& allowed, int& i, int& j) {
    const int cx = nx / 2, cy = ny / 2;
    i = cx, j = cy;
    const int rings = nx > ny ? nx : ny;
    for (int r = 1; !allowed(i, j); ++r) {
        if (r > rings) return false;
        // Each ring goes on from the left side of the last one: from centre (4, 4), ring 1 runs
        // (3, 4), (3, 5), across to (5, 5), down to (5, 3), back to (3, 3) and up. Every loop
        // stops at the first allowed knot, so i and j stay on it.
        if (i > 0) --i;
        while (!allowed(i, j) && j < std::min(cy + r, ny - 1)) ++j;
        while (!allowed(i, j) && i < std::min(cx + r, nx - 1)) ++i;
        while (!allowed(i, j) && j > std::max(cy - r, 0)) --j;
        while (!allowed(i, j) && i > std::max(cx - r, 0)) --i;
        while (!allowed(i, j) && j < cy) ++j;
    }
    return true;
}

// Does no range check; callers pass knots inside the grid.
bool iswater(int i, int j) {
    return water[static_cast<size_t>(i) * ny + j] != 0;
}

bool cursorstep(int scan, int& di, int& dj) {
    struct Step {
        int scan, di, dj;
    };
    constexpr Step steps[] = {{71, -1, 1}, {72, 0, 1},   {73, 1, 1},  {75, -1, 0},
                              {77, 1, 0},  {79, -1, -1}, {80, 0, -1}, {81, 1, -1}};
    for (const Step& s : steps) {
        if (s.scan == scan) {
            di = s.di;
            dj = s.dj;
            return true;
        }
    }
    return false;
}

void drawcursor() {
    pc::Graphics& g = pc::graphics();
    const int left = xcur - 5, top = ycur - hcur, right = xcur + 5, bottom = ycur + hcur;
    savebuf = g.get_image(left, top, right, bottom);
    g.set_fill_style(pc::FillStyle::solid, 0);
    // The box becomes 0 outside the ellipse and maxcol inside, so the exclusive-or restores the
    // picture outside and inverts it inside: with maxcol 15, colour 2 stays 2 or becomes 13.
    g.bar(left, top, right, bottom);
    g.set_fill_style(pc::FillStyle::solid, maxcol);
    g.fill_ellipse(xcur, ycur, 5, hcur);
    g.set_fill_style(pc::FillStyle::solid, 0);
    g.put_image(left, top, savebuf, pc::PutMode::exclusive_or);
    g.circle(xcur, ycur, 5);
}

void erasecursor() {
    pc::graphics().put_image(xcur - 5, ycur - hcur, savebuf, pc::PutMode::copy);
}

// Draws even when the knot did not change, because browse has already erased the cursor.
void gotocell(int i, int j, const std::function<void()>& showvalues) {
    movecell(i, j, nx, ny, icell, jcell, iswater);
    xcur = mapx(icell);
    ycur = mapy(jcell);
    if (mouseflag) mouseoncursor();
    drawcursor();
    showvalues();
}

void mousefromcursor() {
    if (!mouseflag) return;
    mousehide();
    mousesetpos(xcur, ycur);
    const MousePositionRecord* at = mousestatus();
    lastx = at->x;
    lasty = at->y;
}

void browse(const std::function<void()>& showvalues) {
    mousefromcursor();
    for (;;) {
        while (mouseflag && !pc::key_waiting()) {
            const MousePositionRecord* at = mousestatus();
            if (at->x == lastx && at->y == lasty) continue;
            const int ddx = at->x - lastx, ddy = at->y - lasty;
            lastx = at->x;
            lasty = at->y;
            erasecursor();
            // Screen y grows downwards and j upwards, hence the minus: 3 pixels right and 2 down
            // lead from knot (10, 10) to (13, 8).
            gotocell(icell + ddx, jcell - ddy, showvalues);
        }
        const pc::Key k = pc::read_key();
        if (k.ch == 0) {
            int di, dj;
            if (k.scan == 23) {
                switchcolors();
            } else if (cursorstep(k.scan, di, dj)) {
                erasecursor();
                gotocell(icell + di, jcell + dj, showvalues);
            }
        } else if ((k.ch & ~0x20) == 'C') {
            return;
        }
    }
}

void waitforc() {
    for (;;) {
        const pc::Key k = pc::read_key();
        if (k.ch == 0) {
            if (k.scan == 23) switchcolors();
        } else if ((k.ch & ~0x20) == 'C') {
            return;
        }
    }
}

}  // namespace frame
