#include "classview/inputs.h"

#include <cmath>
#include <string>

#include "classview/files.h"
#include "classview/state.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/msgbox.h"
#include "common/frame/startup.h"
#include "common/viewfiles/isovalues.h"
#include "common/viewfiles/legendtitle.h"

namespace classview {

namespace {

std::string message(char letter, std::string_view arg) {
    std::string text;
    switch (letter) {
        case 'a':
            return "Invalid program parameter.";
        case 'f':
            text = "Unable to open file '%s'.";
            break;
        case 'g':
            text = "Initgraph error: %s.";
            break;
        case 'd':
            text = "Invalid data in file '%s'.";
            break;
        default:
            return {};
    }
    // The cases that reach this line all hold a %s, so find succeeds.
    text.replace(text.find("%s"), 2, arg);
    return text;
}

}  // namespace

void err(char letter, std::string_view arg) {
    frame::fatalbox(message(letter, arg));
}

void init() {
    frame::init(24, [](const std::string& why) { err('g', why); });
}

void parameter(std::string_view arg) {
    // Clearing bit 0x20 folds the case: 'c' is 0x63 and becomes 0x43, 'C'.
    if (arg.size() == 2 && arg[0] == '-' && (arg[1] & ~0x20) == 'C')
        frame::COL = false;
    else
        err('a');
}

void inputaux() {
    const auto crtezb = pc::InFile::open("crtezb.AUX");
    if (!crtezb) err('f', "CRTEZB.AUX");
    Drawing d = read_drawing(*crtezb);
    frame::title = d.title;
    polygons = std::move(d.polygons);
    const frame::Window w = frame::fitwindow(0, 0, d.maxx, d.maxy);
    frame::xmin = w.xmin;
    frame::xmax = w.xmax;
    frame::ymin = 0;
    frame::setscale();

    const auto point = pc::InFile::open("point.AUX");
    if (!point) err('f', "POINT.AUX");
    limits = viewfiles::read_isovalues(*point);
    ncol = static_cast<int>(limits.size());

    if (const auto legend = pc::InFile::open("legend.AUX"))
        if (const auto t = viewfiles::read_legend_title(*legend)) leg = *t;

    // The records are the drawing's last input, after the others have been found: a record
    // that cannot be read, or polygons without a window of some width to place them in (the
    // trivial marker has neither), are refused only then.
    if (d.damaged) err('d', "CRTEZB.AUX");
    if (!polygons.empty() && !(frame::dx > 0 && std::isfinite(frame::dx))) err('d', "CRTEZB.AUX");
}

}  // namespace classview
