// knotedit: the knot code grid of the current data file, edited on the screen. With argument
// "1" the knots of an eddy's main body are marked; with "2" a stretch of boundary knots is
// walked and flow values are given along it. The knots, with their marks, go to CENTRE.AUX.
#include <cstdint>

#include "common/frame/globals.h"
#include "common/frame/mouse.h"
#include "knotedit/boundary.h"
#include "knotedit/eddy.h"
#include "knotedit/files.h"
#include "knotedit/picture.h"
#include "knotedit/startup.h"
#include "knotedit/state.h"

int main(int argc, char** argv) {
    using namespace knotedit;
    init();
    parameter(argc > 1 ? argv[1] : nullptr);
    readadjust();
    screen();
    frame::mousestart();
    if (mode == 1)
        eddyedit();
    else
        boundaryedit();
    writecentre();
    closefiles();
    return 0;
}
