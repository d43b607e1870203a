// The whole run of the current-data check, with its progress line and both starts of the
// figure program.
#pragma once

namespace curcheck {

void run();

}  // namespace curcheck
