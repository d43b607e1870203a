/*
 * Walks the cursor along boundary knots and writes flow records on the way. The loop in
 * boundaryedit turns keys, mouse motion and buttons into either a move, which goes to walkto, or a
 * command letter. The current knot lives in the frame globals, the knot codes in the grid and the
 * output in conflx, while a local Walk remembers what to undo. B must open conflx before anything
 * is recorded. E leaves it open for closefiles to close.
 */
#include "knotedit/boundary.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "knotedit/files.h"
#include "knotedit/picture.h"
#include "knotedit/startup.h"
#include "knotedit/state.h"
#include "platform/graph.h"

namespace knotedit {

namespace {

using frame::hlett;
using frame::wlett;

constexpr size_t field_width = 8;
constexpr int key_backspace = 8, key_enter = 13;

// The walk in progress: begun from B to E, and the knots that it turned from boundary (2)
// into walked (4), which are the only ones R gives back.
struct Walk {
    bool begun = false;
    std::vector<size_t> changed;
};

// Only a knot with code 2 is listed, so one that is crossed twice is listed once and one that was
// already 4 stays 4 after R. The index is that of the grid: with ny = 5, knot (2, 3) is 13.
void markknot(Walk& w) {
    uint8_t& c = code(frame::icell, frame::jcell);
    if (c == 2) w.changed.push_back(static_cast<size_t>(frame::icell) * frame::ny + frame::jcell);
    c = 4;
    frame::xcur = frame::mapx(frame::icell);
    frame::ycur = frame::mapy(frame::jcell);
    pc::Graphics& g = pc::graphics();
    g.set_colour(markcol);
    g.rectangle(frame::xcur - 1, frame::ycur - 1, frame::xcur + 1, frame::ycur + 1);
    g.put_pixel(frame::xcur, frame::ycur, boundcol);
    showposition();
}

// Draws at xcur, ycur, the knot being left, so it has to run before markknot moves them to the new
// one.
void crossknot() {
    const int x = frame::xcur, y = frame::ycur;
    pc::Graphics& g = pc::graphics();
    g.set_colour(boundcol);
    g.rectangle(x - 1, y - 1, x + 1, y + 1);
    g.set_colour(markcol);
    g.line(x - 1, y - 1, x + 1, y + 1);
    g.line(x - 1, y + 1, x + 1, y - 1);
}

// Knots count from 0 here and from 1 in the file: knot (0, 0) is written as 1 1. conflx must be
// open.
void record(double value) {
    conflx->line(flowrecord(frame::icell + 1, frame::jcell + 1, value));
}

double readnumber(int x, int y) {
    pc::Graphics& g = pc::graphics();
    std::string text;
    for (;;) {
        // The field is cleared before each key is read, so a character taken back with Backspace
        // disappears from the screen.
        g.bar(x, y, x + 8 * wlett, y + hlett);
        g.out_text_xy(x, y, text);
        const pc::Key k = pc::read_key();
        if (k.ch == key_enter) break;
        flowkey(text, k);
    }
    const double v = flowvalue(text);
    char shown[64];
    // Only the display is rounded: 1.256 shows as 1.26, but the value returned keeps all its
    // digits.
    std::snprintf(shown, sizeof shown, "%.2f ", v);
    g.bar(x, y, x + 8 * wlett, y + hlett);
    g.out_text_xy(x, y, shown);
    return v;
}

void askflow() {
    const int x = frame::xbox - 3 * wlett, y = frame::ybox - 11 * hlett;
    pc::Graphics& g = pc::graphics();
    // The panel lies outside the drawing area, so the whole screen becomes the viewport until
    // drawingarea() at the end. The knots marked afterwards rely on that.
    g.set_viewport(0, 0, frame::xfull, frame::yfull, true);
    g.set_colour(textcol);
    g.set_fill_style(pc::FillStyle::solid, panelcol);
    const int left = x - 2 * hlett - 1, top = y - 1, right = x + 20 * hlett, bottom = y + 40;
    g.flat_bar(left, top, right, bottom);
    g.out_text_xy(x, y + 10, "Enter the value of");
    g.out_text_xy(x, y + 24, "the flow:");
    record(readnumber(x + 80, y + 24));
    g.bar(left, top, right, bottom);
    frame::drawingarea();
}

// Gives back codes only; the caller has to redraw the picture. Resetting conflx makes closefiles
// see no boundary file, as if no walk had begun.
void restoreboundary(Walk& w) {
    for (const size_t at : w.changed) grid[at] = 2;
    w.changed.clear();
    conflx->close();
    conflx.reset();
    pc::remove_file("CONFLX.AUX");
}

// A move toward a target: before the walk the cross moves over every knot that is not land;
// during it the walk goes along boundary and walked knots, marking the knot it reaches (the
// same knot when the move is refused).
void walkto(int ti, int tj, Walk& w) {
    if (!w.begun) {
        erasecross();
        moveknot(ti, tj, [](int c) { return c != 0; });
        showcursor();
    } else {
        crossknot();
        // A refused move leaves the cursor where it was, and markknot then draws the plain mark
        // over the cross that crossknot has just made.
        moveknot(ti, tj, [](int c) { return c == 2 || c == 4; });
        markknot(w);
    }
}

}  // namespace

void flowkey(std::string& text, const pc::Key& k) {
    if (k.ch == 0) return;
    const bool room = text.size() < field_width;
    // A full field refuses digits and the point but still takes Backspace.
    if (room && k.ch >= '0' && k.ch <= '9') {
        text += static_cast<char>(k.ch);
    } else if (room && k.ch == '.' && text.find('.') == std::string::npos) {
        text += '.';
    } else if (k.ch == key_backspace && !text.empty()) {
        text.pop_back();
    }
}

double flowvalue(const std::string& text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up by the number: "5." gives 5 and ".5" gives 0.5.
    return ec == std::errc() && end == text.data() + text.size() ? v : 0.0;
}

void boundaryedit() {
    Walk w;
    // A held button gives one command. Both flags clear when a poll finds neither button down, or
    // both.
    bool leftflag = false, rightflag = false;
    starttracking();
    for (;;) {
        int command = 0;
        // Polling stops as soon as a key waits, so read_key below does not hold up the mouse.
        // Without a mouse the loop is skipped and read_key does the waiting.
        while (frame::mouseflag && command == 0 && !pc::key_waiting()) {
            const MousePoll m = pollmouse();
            if (m.moved) walkto(m.ti, m.tj, w);
            const int buttons = m.buttons & 3;
            if (buttons == 1) {
                if (!leftflag) leftflag = true, command = w.begun ? 'E' : 'B';
            } else if (buttons == 2) {
                if (!rightflag) rightflag = true, command = 'S';
            } else {
                leftflag = rightflag = false;
            }
        }
        if (command == 0) {
            const pc::Key k = pc::read_key();
            if (k.ch == 0) {
                int ti, tj;
                if (movecursor(k.scan, ti, tj)) walkto(ti, tj, w);
                continue;
            }
            // Clearing this bit turns a small letter into its capital: 'b' (0x62) becomes 'B'
            // (0x42).
            command = k.ch & ~0x20;
        }
        if (!w.begun) {
            if (command == 'E') return;
            if (command == 'B' && code(frame::icell, frame::jcell) == 2) {
                w.begun = true;
                conflx = pc::OutFile::replace("CONFLX.AUX");
                if (!conflx) err("Unable to write file CONFLX.AUX.");
                record(0.0);
                // The cross must go before the mark is drawn, because putting back its saved 7 by
                // 5 pixels would wipe out the 3 by 3 mark.
                erasecross();
                markknot(w);
            }
        } else if (command == 'S') {
            askflow();
        } else if (command == 'R') {
            w.begun = false;
            restoreboundary(w);
            frame::drawingarea();
            pc::graphics().clear_viewport();
            // This also puts the cursor back on the starting water knot, so the next walk needs a
            // move to a boundary knot before B.
            drawgrid();
        } else if (command == 'E') {
            record(0.0);
            return;
        }
    }
}

}  // namespace knotedit
