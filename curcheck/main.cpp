// CURCHECK, the current-data check: the stations and flow points of ADJUST.AUX are tested
// against the knot grid and the islands, the accepted data are written back, the solver's
// storage is estimated, a coarser domain or the omission notice follows, and the figure
// program is started before and after.
#include "common/records/console.h"
#include "common/records/errstop.h"
#include "curcheck/run.h"

int main() {
    return rt::run_program([] {
        rt::con::share_input();  // the figure program reads on where the check stops
        curcheck::run();
    });
}
