// plotprep: the plot files of a concentration field for the HPGL plotting program.
#include "common/records/errstop.h"
#include "plotdata/run.h"

int main() {
    return rt::run_program(plot::run);
}
