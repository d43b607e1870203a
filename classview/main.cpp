// kadris: the class picture. The polygon drawing of melvok, the concentration classes of a
// field as filled squares in class colours (or fill patterns on a monochrome screen and with
// "-c"), under its title, with the legend of the class limits; C ends it.
#include "classview/inputs.h"
#include "classview/picture.h"

int main(int argc, char** argv) {
    using namespace classview;
    init();
    for (int a = argc - 1; a >= 1; --a) parameter(argv[a]);
    inputaux();
    screen();
    keyloop();
    return 0;
}
