/*
 * Draws the options box in graphics mode and runs the user-window form in text mode. definewindow
 * has windowform paint the frame, labels and current values, then edits the fields in a second
 * text window to their right, row by row in the same order. Typed values wait in locals until they
 * are confirmed and Min X is below Max X. options needs the results of setspacing and setscreen.
 */
#include "common/frame/dialog.h"

#include <string>

#include "common/frame/globals.h"
#include "common/frame/msgbox.h"
#include "common/frame/numbers.h"
#include "platform/graph.h"
#include "platform/textcon.h"

namespace frame {

void options(std::string_view text) {
    pc::Graphics& g = pc::graphics();
    ybox = yview + hblank;
    xbox = xview + xscreen + 2 + wlett * 5 / 2;
    buff = text;
    int y = ybox + hlett;
    size_t longest = 0;
    std::string_view rest = buff;
    for (;;) {
        const size_t comma = rest.find(',');
        std::string_view item = rest.substr(0, comma);
        while (!item.empty() && item.front() == '+') {
            item.remove_prefix(1);
            y += hblank2;
        }
        if (item.size() > longest) longest = item.size();
        g.out_text_xy(xbox, y, item);
        // With the left arrow at index 3, x is xbox + 4 * wlett + 1: the blank between the two
        // arrows, where the vertical pair completes the cross.
        if (const size_t arrows = item.find("\x1b \x1a"); arrows != std::string_view::npos) {
            const int x = xbox + (static_cast<int>(arrows) + 1) * wlett + 1;
            g.out_text_xy(x, y - hlett / 2, "\x18");
            g.out_text_xy(x, y + hlett / 2, "\x19");
        }
        y += hline;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // y already stands one hline below the last item, so the bottom edge falls two letter heights
    // under that item's top.
    g.rectangle(xbox - 1, ybox - 1, xbox + static_cast<int>(longest) * wlett, y + hlett - hblank);
}

namespace {

char yn(bool v) {
    return v ? 'Y' : 'N';
}

}  // namespace

void windowform(bool withscaling) {
    const int last = withscaling ? 12 : 11;  // the frame's bottom row
    pc::text_window(1, 1, 80, 25);
    pc::clear_text();
    pc::text_window(5, 4, 43, 4 + last);
    pc::text_colour(14);
    textframe(39, last);
    pc::text_attr(0x20);
    pc::goto_xy(23, 1);
    pc::put_text(" Define window ");
    pc::text_attr(15);
    pc::text_window(9, 6, 26, withscaling ? 14 : 13);
    // Label and value together fill the window's 18 columns (8 + 10, further down 16 + 2), so rows
    // end by wrapping and no line breaks are written.
    pc::put_text("Min X:  ");
    shownumber(xmin);
    pc::put_text("Max X:  ");
    shownumber(xmax);
    pc::put_text("Min Y:  ");
    shownumber(ymin);
    pc::put_text("Max Y:  ");
    shownumber(ymax);
    if (withscaling) {
        pc::put_text("Scaling:");
        shownumber(scaling);
    }
    pc::print_text("Natural border: %c ", yn(natborder));
    pc::print_text("Numeric border: %c ", yn(numborder));
    pc::print_text("Meas. stations: %c ", yn(stationson));
}

void definewindow(bool withscaling, bool natavail, bool stationsavail) {
    windowform(withscaling);
    pc::text_window(31, 6, 40, withscaling ? 14 : 13);
    double newxmin, newxmax, newymin, newscaling = scaling;
    bool newnat, newnum, newstations;
    for (;;) {
        pc::clear_text();
        // A repeated pass offers the stored values again, not the refused ones, because these
        // globals are still unchanged.
        newxmin = editnumber(xmin);
        newxmax = editnumber(xmax);
        newymin = editnumber(ymin);
        // A width of 120, screenaspect 5/6 and a Min Y of 10 give 110.
        ymax = (newxmax - newxmin) * screenaspect + newymin;
        shownumber(ymax);
        if (withscaling) newscaling = editnumber(scaling);
        newnat = edityesno(natborder, natavail);
        newnum = edityesno(numborder, true);
        newstations = edityesno(stationson, stationsavail);
        if (!err(msgcode('q', '1'))) continue;
        if (newxmin < newxmax) break;
        err(msgcode('m', '1'));
    }
    xmin = newxmin;
    xmax = newxmax;
    ymin = newymin;
    scaling = newscaling;
    natborder = newnat;
    numborder = newnum;
    stationson = newstations;
}

}  // namespace frame
