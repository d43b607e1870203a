/*
 * Serves both the fixed-column and the free-format reader: it makes a float from a digit string
 * and a decimal exponent, and raises the error stops that name the source and the line.
 */
#include "common/records/numtext.h"

#include <charconv>
#include <string>

#include "common/records/errstop.h"

namespace rt::detail {

std::optional<float> to_float(bool neg, std::string_view digits, long exp10) {
    size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return neg ? -0.0f : 0.0f;
    // Without leading zeros, digits.size() + exp10 gives the order of magnitude: 0001 with exp10 =
    // 2 leaves 1 + 2 = 3, the digit count of 100.
    digits.remove_prefix(first);
    std::string text(digits);
    text += 'e';
    text += std::to_string(exp10);
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // The order of magnitude tells an underflow (read as zero) from an overflow.
        if (static_cast<long>(digits.size()) + exp10 > 0) return std::nullopt;
        v = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // An underflow keeps its sign, so -1e-60 gives -0.
    return neg ? -v : v;
}

void stop_on_line(const pc::LineSource& src, std::string_view problem) {
    error_stop("line " + std::to_string(src.line_no()) + " of " + src.name() + ": " +
               std::string(problem));
}

void stop_at_end(const pc::LineSource& src) {
    error_stop("end of " + src.name() + " at line " + std::to_string(src.line_no() + 1));
}

}  // namespace rt::detail
