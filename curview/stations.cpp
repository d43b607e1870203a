/*
 * Runs the station editor on a list of stations kept in memory, in which omitting and changing
 * only set flags and velocities. Reading fills the list and the boundary map and sets the grid
 * window, so it comes before any drawing; resetting then picks the current station. The key loop
 * changes that station or steps to another, redrawing the cursor and the panel of values. The file
 * is written once, after C, from the whole list.
 */
#include "curview/stations.h"

#include <algorithm>
#include <cstdlib>

#include "common/frame/cursor.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/mouse.h"
#include "common/frame/msgbox.h"
#include "common/frame/numbers.h"
#include "common/frame/startup.h"
#include "curview/inputs.h"
#include "curview/state.h"
#include "platform/dosfile.h"
#include "platform/graph.h"
#include "platform/keyboard.h"

namespace curview {

namespace {

constexpr int scan_alt_i = 23, scan_left = 75, scan_right = 77;
constexpr int key_enter = '\r', key_backspace = '\b';
// No station is current: the file has none, or all are omitted. Code that indexes the list with
// curstation must rule this out first.
constexpr int none = -1;

// Eleven characters each, so that the status line stands still from kind to kind.
const char* const kindnames[] = {"    GENERAL", "CIRCULATION", "DIRECTIONAL"};

std::vector<Station> stations;
int curstation = none;
std::vector<uint8_t> boundary;  // 1 where the knot code is 2 or more

// Knots are stored column by column, j running fastest, so frame::ny must still be the value set
// by readstations.
bool isboundary(int i, int j) {
    return boundary[static_cast<size_t>(i) * frame::ny + j] != 0;
}

void readstations() {
    Adjust a = load_adjust(true);
    frame::nx = a.nx;
    frame::ny = a.ny;
    boundary.resize(a.codes.size());
    // Codes 2 to 9 make a boundary knot; any other code leaves 0.
    std::transform(a.codes.begin(), a.codes.end(), boundary.begin(),
                   [](uint8_t c) { return c >= 2 && c <= 9; });
    stations = std::move(a.stations);
    frame::gridwindow(frame::nx, frame::ny);
}

// The velocities as read are kept beside the edited ones, so a reset needs no second reading of
// the file.
void resetstations() {
    for (Station& s : stations) {
        s.vx = s.vxread;
        s.vy = s.vyread;
        s.kept = true;
        s.changed = false;
    }
    curstation = stations.empty() ? none : 0;
}

// Moves the shared xbox twice: to the labels, then six letters on, past the width of "    x:", to
// the column where showstation writes. Each call moves it again, so it runs once, after screen().
void stationpanel() {
    using namespace frame;
    xbox += 2 * wlett;
    ybox = ydown - 3 * hline - hlett - 2 * hline2;
    pc::Graphics& g = pc::graphics();
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    const int y1 = hline2, y2 = y1 + hlett + hline + hblank;
    g.out_text_xy(0, 0, "grid coordinates:");
    g.out_text_xy(0, y1, "    x:");
    g.out_text_xy(0, y1 + hlett, "    y:");
    g.out_text_xy(0, y2, "velocity (cm/s):");
    g.out_text_xy(0, y2 + hline2, "   vx:");
    g.out_text_xy(0, y2 + hline2 + hlett, "   vy:");
    xbox += 6 * wlett;
    drawingarea();
}

void showstation() {
    using namespace frame;
    const Station& s = stations[curstation];
    pc::Graphics& g = pc::graphics();
    g.set_viewport(xbox, ybox, xfull, ydown, true);
    const double values[][2] = {{s.x, s.y}, {s.vx, s.vy}};
    for (int b = 0; b < 2; ++b) {
        const int y = hline2 + b * (2 * hline + hline2);
        // Wipes the old number with the current fill style, which therefore has to be solid
        // background at this point.
        g.bar(0, y, xfull - xbox, y + 2 * hlett);
        g.out_text_xy(0, y, numtext(values[b][0]));
        g.out_text_xy(0, y + hlett, numtext(values[b][1]));
    }
    drawingarea();
    statusline(std::string(kindnames[s.kind]) + " STATION", false);
}

void drawstationcursor() {
    using namespace frame;
    const Station& s = stations[curstation];
    // Station coordinates count from 1 and the grid window from 0, so x = 12 is drawn at 11.
    xcur = mapx(s.x - 1);
    ycur = mapy(s.y - 1);
    pc::Graphics& g = pc::graphics();
    // The picture under the cursor is saved before the ellipse covers it, so that erasecursor can
    // bring it back.
    savebuf = g.get_image(xcur - 5, ycur - hcur, xcur + 5, ycur + hcur);
    g.set_fill_style(pc::FillStyle::solid, maxcol);
    g.fill_ellipse(xcur, ycur, 5, hcur);
    g.set_fill_style(pc::FillStyle::solid, 0);
    // The centre is dark under the cursor if the station was changed, lit if not.
    g.put_pixel(xcur, ycur, s.changed ? 0 : maxcol);
    showstation();
}

void omitstation() {
    using namespace frame;
    Station& s = stations[curstation];
    s.changed = false;
    s.kept = false;
    erasecursor();
    pc::Graphics& g = pc::graphics();
    g.set_fill_style(pc::FillStyle::close_dot, maxcol);
    g.fill_ellipse(xcur, ycur, 5, hcur);
    g.set_fill_style(pc::FillStyle::solid, 0);
    // The dotted mark stays when the cursor is taken away later.
    savebuf = g.get_image(xcur - 5, ycur - hcur, xcur + 5, ycur + hcur);
    // Without a kept station there is nothing to step to, and stepstation must not be called; only
    // R and C still act.
    if (std::none_of(stations.begin(), stations.end(), [](const Station& t) { return t.kept; })) {
        curstation = none;
        statusline("There's no another measuring point!", false);
    } else {
        statusline("", false);
    }
}

void enternumber(const std::string& prompt, double& value) {
    using namespace frame;
    statusline(prompt + std::string(10, ' '), false);
    pc::Graphics& g = pc::graphics();
    g.set_viewport(xdown, ydown + hblank, xview + xscreen, yfull, true);
    // For a line centred with its ten blanks, this is one letter past the prompt: (xscreen - width
    // - 10 letters) / 2 + width + 1 letter.
    const int x = (g.text_width(prompt) + xscreen - 8 * wlett) / 2;
    std::string typed;
    for (;;) {
        g.set_fill_style(pc::FillStyle::solid, 0);
        g.bar(x, 1, xview + xscreen - xdown, yfull - ydown - hblank);
        g.out_text_xy(x, 1, typed);
        const pc::Key k = pc::read_key();
        // The second byte of an extended key is no character of the number.
        if (k.ch == 0) continue;
        if (k.ch == key_enter) break;
        if (k.ch == key_backspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (numberkey(typed, k.ch)) {
            typed += static_cast<char>(k.ch);
        }
    }
    value = typednumber(typed, value);
    drawingarea();
}

// The station counts as changed even if both entries are left empty and the velocities stay as
// they were.
void changevelocity() {
    using namespace frame;
    Station& s = stations[curstation];
    s.changed = true;
    enternumber("velocity x-component:", s.vx);
    enternumber("velocity y-component:", s.vy);
    erasecursor();
    // This dot is set before the cursor saves what lies under it, so it stays as the mark of a
    // changed station when the cursor moves on.
    pc::graphics().put_pixel(xcur, ycur, maxcol);
    drawstationcursor();
}

void movecursor() {
    // Erasing comes first, because drawing overwrites the old position and the saved picture.
    frame::erasecursor();
    drawstationcursor();
}

// Writes every station in list order, omitted ones too. The close is checked as well, since
// buffered output may fail only there.
void writestations() {
    auto out = pc::OutFile::replace("REARR.AUX");
    if (!out) frame::fatal(frame::msgcode('e', '5'), "REARR.AUX");
    for (const Station& s : stations) out->line(stationrecord(s));
    if (!out->close()) frame::fatal(frame::msgcode('e', '5'), "REARR.AUX");
}

}  // namespace

// Needs a valid `from` in a list that is not empty. With stations 0, 1, 2 and 1 omitted, a step
// right from 0 passes 1 and gives 2; a step left from 0 also gives 2.
int stepstation(const std::vector<Station>& s, int from, bool left) {
    const int n = static_cast<int>(s.size());
    int k = from;
    do {
        k = left ? (k == 0 ? n - 1 : k - 1) : (k + 1) % n;
    } while (!s[k].kept && k != from);
    return k;
}

double typednumber(const std::string& typed, double old) {
    return typed.empty() ? old : std::strtod(typed.c_str(), nullptr);
}

void drawstations() {
    using namespace frame;
    pc::Graphics& g = pc::graphics();
    g.clear_viewport();
    // Each knot is joined only to its next neighbours in i and j, so no line is drawn twice.
    // Stopping at nx - 2 and ny - 2 keeps i + 1 and j + 1 inside the grid.
    for (int i = 1; i <= nx - 2; ++i) {
        for (int j = 1; j <= ny - 2; ++j) {
            if (!isboundary(i, j)) continue;
            if (isboundary(i + 1, j)) g.line(mapx(i), mapy(j), mapx(i + 1), mapy(j));
            if (isboundary(i, j + 1)) g.line(mapx(i), mapy(j), mapx(i), mapy(j + 1));
        }
    }
    for (const Station& s : stations) g.circle(mapx(s.x - 1), mapy(s.y - 1), 5);
}

void stationeditor() {
    frame::stage = 2;
    readstations();
    resetstations();
    screen();
    stationpanel();
    if (curstation != none) drawstationcursor();
    if (frame::mouseflag) frame::mousehide();
    for (;;) {
        // The mouse is polled only until a key waits; without a mouse read_key does the waiting.
        // Button 0 steps left.
        while (frame::mouseflag && !pc::key_waiting()) {
            if (frame::mousepress(0)->count != 0 && curstation != none) {
                curstation = stepstation(stations, curstation, true);
                movecursor();
            }
        }
        const pc::Key k = pc::read_key();
        // Extended keys are kept apart from letters, since F9's scan code 67 equals 'C' and would
        // end the stage.
        if (k.ch != 0) {
            // Clears the bit that tells lower case from upper, so 'c' acts as 'C'.
            const int c = k.ch & ~0x20;
            if (c == 'C') break;
            if (c == 'O' && curstation != none) {
                omitstation();
            } else if (c == 'R') {
                // Omitted and changed marks are part of the picture, so all of it is redrawn, in
                // the drawing viewport that drawstations clears.
                resetstations();
                frame::drawingarea();
                drawstations();
                if (curstation != none) drawstationcursor();
            } else if (c == 'V' && curstation != none) {
                changevelocity();
            }
            continue;
        }
        if (curstation == none) continue;
        if (k.scan == scan_alt_i)
            frame::switchcolors();
        else if (k.scan == scan_left || k.scan == scan_right)
            curstation = stepstation(stations, curstation, k.scan == scan_left);
        // An omitted station keeps its dotted mark and gets no cursor here. After a step the
        // current station is a kept one.
        if (stations[curstation].kept) movecursor();
    }
    pc::restore_crt_mode();
    writestations();
    boundary.clear();
    stations.clear();
    frame::savebuf = {};
}

}  // namespace curview
