#include "common/records/numtext.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "common/records/errstop.h"

namespace rt::detail {

std::optional<float> small_to_float(bool neg, uint32_t m, long exp10) {
    // An integer up to 2^24 and a power of ten up to 10^10 are both exact floats, so one
    // multiplication or division rounds their product once, as the full conversion does.
    if (m > uint32_t{1} << 24 || exp10 < -10 || exp10 > 10) return std::nullopt;
    static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const float f = static_cast<float>(m);
    const float v = exp10 < 0 ? f / powers[-exp10] : f * powers[exp10];
    return neg ? -v : v;
}

std::optional<float> to_float(bool neg, std::string_view digits, long exp10) {
    size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return neg ? -0.0f : 0.0f;
    digits.remove_prefix(first);
    if (digits.size() <= 8) {
        uint32_t m = 0;
        for (char c : digits) m = m * 10 + static_cast<uint32_t>(c - '0');
        if (std::optional<float> v = small_to_float(neg, m, exp10)) return v;
    }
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
