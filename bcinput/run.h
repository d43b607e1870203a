// The run of BCINPUT from the location list to CONFLX.AUX.
#pragma once

namespace bcinput {

// Returns at every normal end; error stops, and the ends after its own message that leave
// nothing done, throw rt::ErrorStop.
void run();

}  // namespace bcinput
