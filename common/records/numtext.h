// Pieces shared by the fixed-column and the list-directed readers: the decimal-to-float step
// and the wording of their error stops.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/dosfile.h"

namespace rt::detail {

// The value of (neg ? -1 : 1) * digits * 10^exp10, rounded once to float; digits holds only
// '0'..'9'. Nothing when it overflows the float range (a value too small gives zero).
std::optional<float> to_float(bool neg, std::string_view digits, long exp10);
// The same for a mantissa m of at most eight digits, when one multiplication or division
// gives it rounded once; nothing otherwise.
std::optional<float> small_to_float(bool neg, uint32_t m, long exp10);

// "line 7 of ADJUST.AUX: not a number"
[[noreturn]] void stop_on_line(const pc::LineSource& src, std::string_view problem);
// "end of IZVOR.AUX at line 3"
[[noreturn]] void stop_at_end(const pc::LineSource& src);

}  // namespace rt::detail
