// melvok: the polygon drawing of filled concentration classes for the class picture.
#include "classpoly/run.h"
#include "common/records/errstop.h"

int main() {
    return rt::run_program(melvok::run);
}
