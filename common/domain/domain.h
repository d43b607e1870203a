// The domain file DOMAIN.AUX: how the knot grid lies in the user's kilometre coordinates.
//
//   line 1  title (the current-data check keeps its first 30 characters)
//   line 2  D1 D2 D3 D4 D5: D1, D2 the domain's proportions as integers, D3 the cosine and D4
//           the sine of the grid's rotation, D5 a real the current-data check carries over
//   line 3  five reals for the current-data check (must not be empty: the browsers skip it
//           as the line that follows the white space after line 2)
//   line 4  X0 Y0: the user coordinates of knot (1, 1)
//
// The browsers scan it in free format (read_placement); the current-data check reads lines
// 1 to 3 with its own list-directed reads.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dosfile.h"

namespace domain {

inline constexpr const char* file_name = "DOMAIN.AUX";

// Rotation and offset of the user coordinates; without a domain file the grid lies
// unrotated at the origin.
struct Placement {
    double cosrot = 1.0, sinrot = 0.0, x0 = 0.0, y0 = 0.0;
};

// The browsers' scan: line 1 skipped; two integers, the cosine, the sine and one real; the
// white space after them and the rest of the line it reaches (line 3) skipped; X0 and Y0.
// Nothing when one of these numbers is missing or cannot be scanned.
std::optional<Placement> read_placement(pc::LineSource& src);

struct UserXY {
    double x, y;
};

// The user coordinates of knot (I, J) with the grid step h in kilometres:
// X = X0 + i*h*cos - j*h*sin, Y = Y0 + i*h*sin + j*h*cos with i = I - 1, j = J - 1.
UserXY user_coords(const Placement& p, double h, int32_t i, int32_t j);

}  // namespace domain
