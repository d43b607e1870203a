/*
 * Splits a line into numbers and converts each one by hand. READREALS finds where a field ends and
 * passes it to read_real_field, which gathers sign, digits and a power of ten for
 * rt::detail::to_float. A missing or malformed number comes back as a failure for the caller to
 * handle, not as an error stop.
 */
#include "bcinput/readreals.h"

#include <string>

#include "common/records/numtext.h"

namespace bcinput {

namespace {

constexpr size_t field_width = 15;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<float> read_real_field(std::string_view field) {
    std::string s;
    for (char c : field.substr(0, field_width)) {
        if (c == ',') break;
        if (c != ' ') s += c;
    }
    if (s.empty()) return 0.0f;
    size_t p = 0;
    bool neg = false;
    if (s[p] == '+' || s[p] == '-') neg = s[p++] == '-';
    std::string digits;
    long exp10 = 0;
    bool point = false;
    for (; p < s.size(); ++p) {
        if (is_digit(s[p])) {
            digits += s[p];
            // The point is dropped and counted in the exponent: "-1.25E2" gives digits 125 and
            // exp10 -2, then + 2, so -125.
            if (point) --exp10;
        } else if (s[p] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;
    if (p < s.size()) {
        const char e = s[p++];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return std::nullopt;
        bool eneg = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) eneg = s[p++] == '-';
        if (p == s.size()) return std::nullopt;
        long e10 = 0;
        for (; p < s.size(); ++p) {
            if (!is_digit(s[p])) return std::nullopt;
            // Stops the growth below 1000000, so a long exponent cannot overflow; its remaining
            // characters are still checked as digits.
            if (e10 < 100000) e10 = e10 * 10 + (s[p] - '0');
        }
        exp10 += eneg ? -e10 : e10;
    }
    return rt::detail::to_float(neg, digits, exp10);
}

bool READREALS(std::string_view text, int32_t l, int32_t n, float* values) {
    auto at = [&](int32_t i) { return static_cast<size_t>(i) <= text.size() ? text[i - 1] : ' '; };
    int32_t start = 1;
    for (int32_t k = 0; k < n; ++k) {
        int32_t found = 0, last = start - 1;
        for (int32_t i = start; i <= l; ++i) {
            last = i;
            const char c = at(i);
            if (found == 0 && c == ' ') continue;
            // Commas before a number are skipped, so ",,5" gives 5 and no zeros for the empty
            // places.
            if (found == 0 && c == ',') {
                start = i + 1;
                continue;
            }
            if (c == ' ' || c == ',') break;
            ++found;
        }
        if (found == 0) return false;
        std::string field;
        // The field includes the separator that ended it, which read_real_field drops, and any
        // leading blanks, which count towards its 15 columns. For "6,4,0" the first field is "6,"
        // and the next starts at 3.
        for (int32_t i = start; i <= last; ++i) field += at(i);
        const std::optional<float> v = read_real_field(field);
        if (!v) return false;
        values[k] = *v;
        start = last + 1;
    }
    return true;
}

bool READDIGIT(std::string_view text, int32_t& digit) {
    const char c = text.empty() ? ' ' : text[0];
    if (c != ' ' && !is_digit(c)) return false;
    digit = c == ' ' ? 0 : c - '0';
    return true;
}

}  // namespace bcinput
