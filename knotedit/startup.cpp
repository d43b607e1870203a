/*
 * Prepares a run: init starts the frame and flattens the colour table when COL is zero, parameter
 * turns the argument into mode, and failures end in err, which never returns.
 */
#include "knotedit/startup.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/globals.h"
#include "common/frame/startup.h"
#include "knotedit/state.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/textcon.h"

namespace knotedit {

void init() {
    frame::init(25, [](const std::string& why) { err(why); });
    if (!frame::COL) {
        panelcol = watercol = markcol = 0;
        boundcol = textcol = frame::maxcol;
    }
}

void parameter(const char* arg) {
    // Null is tested before strlen reads the argument; "12" and "" fail on length.
    if (!arg || std::strlen(arg) != 1 || (arg[0] != '1' && arg[0] != '2'))
        err("Invalid program parameter.");
    mode = arg[0] == '1' ? 1 : 0;
}

void err(std::string_view text) {
    // A late error (a file that cannot be written) comes while the picture is shown.
    if (pc::in_graphics()) pc::restore_crt_mode();
    pc::put_text(text);
    pc::put_text("\r\n");
    while (!pc::key_waiting()) {
    }
    std::exit(255);
}

}  // namespace knotedit
