// isoview: the isoline drawing of the isoline program, isoline by isoline with its numbers,
// borders, points, text labels and a legend; printed on request; then the concentration at
// the water knots of the field behind it.
#include "common/frame/dialog.h"
#include "common/frame/globals.h"
#include "common/frame/mouse.h"
#include "common/frame/msgbox.h"
#include "common/frame/picture.h"
#include "common/frame/startup.h"
#include "isoview/browser.h"
#include "isoview/inputs.h"
#include "isoview/print.h"
#include "isoview/state.h"

int main(int argc, char** argv) {
    using namespace isoview;
    messages();
    frame::init(24);
    for (int a = argc - 1; a >= 1; --a) parameter(argv[a]);
    inputaux();
    frame::mousestart();
    if (dopicture)
        frame::keyloop(
            {fullwindow, screen, [] { frame::definewindow(false, natavail, pointsavail); }, print});
    if (dobrowser && frame::err(frame::msgcode('q', '2'))) browser();
    return 0;
}
