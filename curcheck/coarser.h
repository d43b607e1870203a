// The coarser domain: NOVI.AUX written from DOMAIN.AUX for the proposed grid size, which
// takes the domain's proportions; DOMAIN.AUX is deleted once NOVI.AUX is complete.
#pragma once

#include <cstdint>

#include "curcheck/storage.h"

namespace curcheck {

struct GridSize {
    int32_t nx, ny;
};

// One side at the proposed size, the other enlarged to the proportion D1 : D2. A ratio that
// is not a finite positive number, or a side that does not fit NOVI.AUX, is an error stop.
GridSize proportioned(const Proposal& prop, float d1, float d2);

// Nothing is written when DOMAIN.AUX cannot be opened or NOVI.AUX exists already.
void write_coarser_domain(const Proposal& prop);

}  // namespace curcheck
