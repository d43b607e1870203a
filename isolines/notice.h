// The notices of the isoline run: the mass-balance notice about the diffuse input, and the
// notices and question about the component to be illustrated.
#pragma once

#include <cstdint>

#include "common/grid/concfiles.h"

namespace melvas {

// Clears the screen and shows the boxed notice in the colours of INDCOL.DAT, then asks
// whether INFORM5.AUX is to be preserved and deletes it unless the answer is Y. False when
// INDCOL.DAT cannot be opened: the run ends there.
bool mass_balance_notice();

enum class Component { declined, trivial, illustrated };

// The texts for component KCOMP (-1: the total field, which gets none), the trivial message
// for a component of weight 0, or the question "Do you wish this illustration?".
Component component_notices(int32_t kcomp, const conc::Weights& w);

}  // namespace melvas
