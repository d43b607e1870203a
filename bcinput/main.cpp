// BCINPUT, the boundary-concentration input: the concentration at each location of
// BOUNCON.AUX is typed on a picture of the basin and written to CONFLX.AUX.
#include "bcinput/run.h"
#include "common/records/errstop.h"

int main() {
    return rt::run_program(bcinput::run);
}
