#include "curcheck/zev.h"

#include "common/records/console.h"
#include "platform/process.h"

namespace curcheck {

void start_zev(const char* arg) {
    const auto program = pc::find_program("BASINKIT_ZEV", "zev");
    if (!program) return;
    // The figure program takes over the console: everything written so far goes out first,
    // with the cursor shown as at the start.
    rt::con::cursor(true);
    rt::con::flush();
    pc::run_and_wait(*program, {arg});
}

}  // namespace curcheck
