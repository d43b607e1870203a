/*
 * Runs the second stage: it loads the grid and the field, draws the picture and a panel, then
 * refills the panel for the knot under the cursor. The data sits in file-level variables and frame
 * globals, so order matters. The grid comes first because its nx and ny size the field, and the
 * values must be loaded before showvalues is handed out as a callback.
 */
#include "isoview/browser.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "common/domain/domain.h"
#include "common/frame/cursor.h"
#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/numbers.h"
#include "common/frame/startup.h"
#include "isoview/files.h"
#include "isoview/inputs.h"
#include "isoview/state.h"
#include "platform/graph.h"

namespace isoview {

namespace {

// The browser's data, read when the stage begins.
double step = 0;
std::vector<double> values;
Scaling scale;
domain::Placement placement;

std::string upper(std::string s) {
    // Goes through unsigned char because toupper is undefined for negative values, which a plain
    // char may hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void readgrid() {
    const auto grid = read_grid(*frame::openrequired(gridfile));
    // baddata ends the program, so the grid can be dereferenced below.
    if (!grid) baddata(upper(gridfile));
    frame::nx = grid->nx;
    frame::ny = grid->ny;
    step = grid->step;
    frame::water = grid->codes;

    frame::gridwindow(frame::nx, frame::ny);
    frame::startoptions(false, pointsavail);
    // Must precede screen(), whose drawing would otherwise wait for a key between isolines in this
    // stage too.
    pausing = false;
}

void readvalues() {
    frame::statusline("^ L O A D I N G ", false);
    Field field = read_field(*frame::openrequired(fieldfile), frame::nx, frame::ny);
    values = std::move(field.values);
    // Starts from base 0 and factor 1, so values appear as stored when there is no component
    // number or no weight file.
    scale = {};
    if (field.k != 0)
        if (const auto f = pc::InFile::open("tezine.AUX")) scale = read_scaling(*f, field.k);
    placement = {};
    if (const auto f = pc::InFile::open("domain.AUX"))
        if (const auto p = domain::read_placement(*f)) placement = *p;
    frame::statusline("", false);
}

std::string format(const char* fmt, double v) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, v);
    return text;
}

// Clears each group of rows before writing, so a shorter text leaves nothing of the old one. The
// rows must stay in step with the headings startbrowser draws.
void showvalues() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    const PanelTexts t = paneltexts(icell, jcell);
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    int y = hline2;
    g.bar(2 * wlett, y, xfull - xbox, y + 2 * hlett);
    g.out_text_xy(2 * wlett, y, t.gi);
    g.out_text_xy(2 * wlett, y + hlett, t.gj);
    y += 2 * hline + hline2;
    g.bar(2 * wlett, y, xfull - xbox, y + 2 * hlett);
    g.out_text_xy(2 * wlett, y, t.ux);
    g.out_text_xy(2 * wlett, y + hlett, t.uy);
    y += 2 * hline + hline2;
    g.bar(0, y, xfull - xbox, y + hlett);
    g.out_text_xy(0, y, t.value);
    drawingarea();
}

// Draws the panel and, on the start knot, the cursor; false for a grid without a knot to
// stand on, which has no cursor (the stage still ends with C).
bool startbrowser() {
    using namespace frame;
    int si = 0, sj = 0;
    const bool found = startknot(nx, ny, iswater, si, sj);
    ybox = ydown - 5 * hline - 3 * hline2;
    hcur = static_cast<int>(5.0 / aspect);
    pc::Graphics& g = pc::graphics();
    g.set_fill_style(pc::FillStyle::solid, 0);
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    int y = 0;
    g.out_text_xy(0, y, " grid coordinates:");
    g.out_text_xy(0, y += hline2, "     x:");
    g.out_text_xy(0, y += hlett, "     y:");
    g.out_text_xy(0, y += hline + hblank, " user coord. (km):");
    g.out_text_xy(0, y += hline2, "     x:");
    g.out_text_xy(0, y += hlett, "     y:");
    g.out_text_xy(0, y += hline + hblank, leg);
    // The headings are done, and the values start further right: 5 letters here plus the 2 in
    // showvalues pass the 7 characters of "     x:". This must come before gotocell gets
    // showvalues.
    xbox += 5 * wlett;
    drawingarea();
    if (found) gotocell(si, sj, showvalues);
    return found;
}

}  // namespace

PanelTexts paneltexts(int i, int j) {
    // Knots count from 0 here and from 1 in user_coords, hence the added ones.
    const domain::UserXY u = domain::user_coords(placement, step, i + 1, j + 1);
    const double c = values[static_cast<size_t>(i) * frame::ny + j];
    return {frame::knottexts(i, j, u.x, u.y),
            format("%.3E", scale.base + (c - scale.base) * scale.factor)};
}

void browser() {
    // Set first, because screen() picks its options text and leaves out the legend by this number.
    frame::stage = 1;
    readgrid();
    screen();
    readvalues();
    if (startbrowser()) {
        frame::browse(showvalues);
    } else {
        frame::mousefromcursor();
        frame::waitforc();
    }
}

}  // namespace isoview
