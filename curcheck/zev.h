// The starts of the current-data figure program: BASINKIT_ZEV (an absolute path), else `zev`
// along the absolute PATH entries, started directly with one argument, waited for, and its
// result not looked at. When it cannot be found or started the run goes on.
#pragma once

namespace curcheck {

// arg is "0" (after the current data were read) or "1" (the last action of the run).
void start_zev(const char* arg);

}  // namespace curcheck
