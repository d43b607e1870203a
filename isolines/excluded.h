// The two passes over the excluded point list OPIER.AUX: before the tracing the excluded
// water knots are marked -1 in plane 2; after it the grid copy IZVOZ.AUX is written with them
// as land, and they are marked 20 in plane 1 for the excluded-point outline.
#pragma once

#include <cstdint>
#include <span>

namespace melvas {

constexpr int32_t excluded_mark = 20;

// First pass; nothing is marked when the list cannot be opened.
void mark_excluded(std::span<int32_t> work);

// Second pass, only when OPIER.AUX exists (false otherwise): IZVOZ.AUX is IZVOR.AUX with its
// first two lines cut or filled to 60 columns and the code of every excluded water knot 0.
bool write_grid_copy(std::span<int32_t> work);

}  // namespace melvas
