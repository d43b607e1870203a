// melvas: the isoline program.
#include "common/records/errstop.h"
#include "isolines/run.h"

int main() {
    return rt::run_program(melvas::run);
}
