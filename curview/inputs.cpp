/*
 * Prepares what the stages share: message texts, flags, title, extent and scale values. The
 * switches have to be handled before inputaux, which combines them with the files it finds, and
 * fullwindow needs the extent that inputaux stores. screen() serves every stage and picks its
 * options text and picture by frame::stage, which must be set by then.
 */
#include "curview/inputs.h"

#include "common/frame/globals.h"
#include "common/frame/infile.h"
#include "common/frame/layout.h"
#include "common/frame/msgbox.h"
#include "common/frame/startup.h"
#include "common/frame/switches.h"
#include "common/viewfiles/viewfiles.h"
#include "curview/picture.h"
#include "curview/state.h"
#include "curview/stations.h"

namespace curview {

namespace {

// Indexed by frame::stage in screen(), so the order is that of stages 0, 1 and 2.
const char* const options_text[] = {
    "     P-print,     B-border,     C-continue     ",
    "+   move cursor \x1B \x1A  ,++   C-continue",
    "+  next station  \x1B\x1A,+  O-omit,  V-change velocity  ,  R-restore,  C-continue",
};

}  // namespace

void messages() {
    frame::msgtexts[frame::msgcode('q', '2')] =
        "Do you wish to see current values at some grid points ?";
    frame::msgtexts[frame::msgcode('q', '3')] = "Do you wish to change measuring stations ?";
    frame::msgtexts[frame::msgcode('e', '5')] = "Unable to write file '%s'.";
}

bool* switchflag(std::string_view arg) {
    const frame::Switch table[] = {{'1', &dopicture},
                                   {'2', &dobrowser},
                                   {'3', &doeditor},
                                   {'g', &natavail},
                                   {'s', &stationsavail}};
    return frame::switchflag(arg, table);
}

void parameter(std::string_view arg) {
    frame::clearflag(switchflag(arg));
}

void inputaux() {
    const auto crtez = frame::openrequired("crtez.AUX");
    const viewfiles::VelocityHead head = viewfiles::read_velocity_head(*crtez);
    frame::title = head.title;
    // A drawing without width would give the picture no scale.
    const auto& e = head.extent;
    if (!e || !head.l || !viewfiles::haswidth(*e)) baddata("CRTEZ.AUX");
    extent = frame::fitwindow(e->left, e->bottom, e->right, e->top);
    // Testing l above covers v as well: the head has l only together with v, which the head's fuzz
    // target checks.
    scalev = *head.v;
    scalel = *head.l;

    // A flag can only go from true to false here, so one cleared on the command line stays cleared
    // even when its file exists.
    if (natavail) natavail = pc::exists("granica.AUX");
    if (stationsavail) stationsavail = pc::exists("dopun1.AUX");
    const bool adjust = pc::exists("adjust.AUX");
    if (dobrowser) dobrowser = pc::exists("draga.AUX") && adjust;
    // Uses stationsavail as just updated; the switch -s therefore turns off the station editor
    // too, not just the station circles.
    if (doeditor) doeditor = stationsavail && adjust;
}

void fullwindow() {
    frame::setwindow(extent);
    frame::scaling = 1;
    frame::startoptions(natavail, stationsavail);
}

void screen() {
    frame::stagescreen(options_text[frame::stage]);
    frame::pictureview();
    if (frame::stage == 2)
        drawstations();
    else
        drawcurrent();
}

}  // namespace curview
