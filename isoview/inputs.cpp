/*
 * Sets up what both stages draw from: message text, switches, title, extent and the names of the
 * data files. Switches must be handled before inputaux, which looks for an optional file only
 * while its flag is still set. The flags it leaves then decide what the picture code opens.
 */
#include "isoview/inputs.h"

#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/msgbox.h"
#include "common/frame/startup.h"
#include "common/frame/switches.h"
#include "common/viewfiles/viewfiles.h"
#include "isoview/files.h"
#include "isoview/legend.h"
#include "isoview/picture.h"
#include "isoview/state.h"

namespace isoview {

namespace {

const char* const stage1_options = "     P-print,     B-border,     C-continue     ";
const char* const stage2_options = "+   move cursor \x1B \x1A  ,++   C-continue";

}  // namespace

void messages() {
    // Stored under the same code that main passes to err() before it starts the browser.
    frame::msgtexts[frame::msgcode('q', '2')] = "Do you wish to see values of this field ?";
}

bool* switchflag(std::string_view arg) {
    const frame::Switch table[] = {{'1', &dopicture},
                                   {'2', &dobrowser},
                                   {'g', &natavail},
                                   {'p', &pausing},
                                   {'s', &pointsavail}};
    return frame::switchflag(arg, table);
}

void parameter(std::string_view arg) {
    frame::clearflag(switchflag(arg));
}

void inputaux() {
    const auto crtez = frame::openrequired("crtez.AUX");
    const viewfiles::DrawingHead head = viewfiles::read_head(*crtez);
    frame::title = head.title;
    // A drawing without width would give the picture no scale.
    const auto& e = head.extent;
    // baddata does not return, so the extent can be dereferenced on the next line.
    if (!e || !viewfiles::haswidth(*e)) baddata("CRTEZ.AUX");
    extent = frame::fitwindow(e->left, e->bottom, e->right, e->top);

    if (const auto legend = pc::InFile::open("legend.AUX"))
        if (const auto t = read_legend_title(*legend)) leg = *t;

    // drawisolines opens these files as required ones, so a flag left set for an absent file would
    // turn an optional extra into a fatal error.
    if (natavail) natavail = pc::exists("granica.AUX");
    if (pointsavail) pointsavail = pc::exists("tocke.AUX");
    labelsavail = pc::exists("dopun2.AUX");
    if (dobrowser) {
        // The second name is a fallback that may be absent as well, so the chosen pair is tested
        // again before the browser stays enabled.
        gridfile = pc::exists("izvoz.AUX") ? "izvoz.AUX" : "izvor.AUX";
        fieldfile = pc::exists("rezul0.AUX") ? "rezul0.AUX" : "rezul.AUX";
        dobrowser = pc::exists(gridfile) && pc::exists(fieldfile);
    }
}

void fullwindow() {
    frame::setwindow(extent);
    frame::startoptions(natavail, pointsavail);
}

void screen() {
    // stage counts from 0, so 0 takes the stage 1 text. The legend follows at once because it
    // starts from the box position left here.
    frame::stagescreen(frame::stage == 0 ? stage1_options : stage2_options);
    if (frame::stage == 0) legend();
    frame::pictureview();
    drawisolines();
}

}  // namespace isoview
