// The run of BCINPUT from the location list to CONFLX.AUX.
#pragma once

namespace bcinput {

// Returns at every normal end, also the quiet ones; error stops throw rt::ErrorStop.
void run();

}  // namespace bcinput
