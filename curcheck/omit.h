// The omission marker OMIT.AUX and the notice screen, boxed in the colours of INDCOL.DAT,
// that tells the user the accepted objects come in the next figure, where the processing can
// be aborted.
#pragma once

namespace curcheck {

// Nothing when OMIT.AUX cannot be created; OMIT.AUX and a cleared screen but no notice
// without INDCOL.DAT.
void omission_notice();

}  // namespace curcheck
