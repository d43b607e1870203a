// curview: the computed current field of the basin as velocity vectors with a velocity scale,
// printed on request; then the velocity at the water knots; then the measuring stations of
// the current data, omitted or given new velocities, written to REARR.AUX.
#include "common/frame/dialog.h"
#include "common/frame/globals.h"
#include "common/frame/mouse.h"
#include "common/frame/msgbox.h"
#include "common/frame/picture.h"
#include "common/frame/startup.h"
#include "curview/browser.h"
#include "curview/inputs.h"
#include "curview/print.h"
#include "curview/state.h"
#include "curview/stations.h"

int main(int argc, char** argv) {
    using namespace curview;
    messages();
    frame::init(25);
    frame::hcur = static_cast<int>(5.0 / frame::aspect);
    for (int a = argc - 1; a >= 1; --a) parameter(argv[a]);
    inputaux();
    frame::mousestart();
    if (dopicture)
        frame::keyloop({fullwindow, screen,
                        [] { frame::definewindow(true, natavail, stationsavail); }, print});
    if (dobrowser && frame::err(frame::msgcode('q', '2'))) browser();
    if (doeditor && frame::err(frame::msgcode('q', '3'))) stationeditor();
    return 0;
}
