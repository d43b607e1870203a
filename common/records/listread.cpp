/*
 * Turns records from a line source into typed items, one per letter of `kinds`. A single scanner
 * does the reading for the three entry points and reports a failure as a value; they differ only
 * in which failures become an error stop and which become an empty result. Unread text of a record
 * isn't kept between calls, so each read that wants items begins on a fresh record.
 */
#include "common/records/listread.h"

#include <charconv>
#include <string>

#include "common/records/format.h"
#include "common/records/numtext.h"

namespace rt {
namespace {

bool is_sep(char c) {
    return c == ' ' || c == ',' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Splits "r*c" (a repeat count r >= 1 before the value c) from a token.
std::pair<long, std::string_view> repeat(std::string_view tok) {
    size_t star = tok.find('*');
    if (star == std::string_view::npos || star == 0) return {1, tok};
    long r = 0;
    for (size_t k = 0; k < star; ++k) {
        // Checked before the multiplication, so r stays below about a million and can't overflow.
        if (!is_digit(tok[k]) || r > 100000) return {0, tok};
        r = r * 10 + (tok[k] - '0');
    }
    return {r, tok.substr(star + 1)};
}

enum class Fail { none, end, bad_number, bad_integer };

struct Outcome {
    std::vector<Item> items;
    Fail fail = Fail::none;
};

// On failure no further record is taken, so the source's line number still fits the error stop.
// Empty `kinds` succeeds without taking a record.
Outcome scan(pc::LineSource& src, std::string_view kinds) {
    Outcome o;
    o.items.reserve(kinds.size());
    while (o.items.size() < kinds.size()) {
        std::optional<std::string_view> line = src.next_view();
        if (!line) {
            o.fail = Fail::end;
            return o;
        }
        std::string_view rest = *line;
        // The rest of the record after the last item of the read is skipped.
        while (o.items.size() < kinds.size()) {
            size_t b = 0;
            while (b < rest.size() && is_sep(rest[b])) ++b;
            if (b == rest.size()) break;
            size_t e = b;
            while (e < rest.size() && !is_sep(rest[e])) ++e;
            auto [times, value] = repeat(rest.substr(b, e - b));
            rest.remove_prefix(e);
            if (times < 1 || value.empty()) {
                o.fail = Fail::bad_number;
                return o;
            }
            // Copies beyond the last wanted item are dropped: "5*1" under "iir" gives 1, 1 and
            // 1.0. The kind is looked up for each copy, as one token may span both kinds.
            for (long t = 0; t < times && o.items.size() < kinds.size(); ++t) {
                if (kinds[o.items.size()] == 'i') {
                    std::optional<int32_t> v = parse_list_int(value);
                    if (!v) {
                        // "2.0" is a real but no integer, "abc" is neither; the second parse only
                        // picks the message.
                        o.fail = parse_list_real(value) ? Fail::bad_integer : Fail::bad_number;
                        return o;
                    }
                    o.items.emplace_back(*v);
                } else {
                    std::optional<float> v = parse_list_real(value);
                    if (!v) {
                        o.fail = Fail::bad_number;
                        return o;
                    }
                    o.items.emplace_back(*v);
                }
            }
        }
    }
    return o;
}

std::vector<Item> checked(pc::LineSource& src, Outcome o) {
    // The stop functions are [[noreturn]], so no case falls through.
    switch (o.fail) {
        case Fail::end:
            detail::stop_at_end(src);
        case Fail::bad_integer:
            detail::stop_on_line(src, "not an integer");
        case Fail::bad_number:
            detail::stop_on_line(src, "not a number");
        case Fail::none:
            break;
    }
    return std::move(o.items);
}

}  // namespace

std::optional<int32_t> parse_list_int(std::string_view t) {
    bool plus = !t.empty() && t[0] == '+';
    if (plus) t.remove_prefix(1);
    // from_chars takes a minus but no plus; with the plus removed, "+-5" would otherwise pass as
    // -5.
    if (t.empty() || t[0] == '+' || (plus && t[0] == '-')) return std::nullopt;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

// A token holds no blank, so the fixed-column parser with no implied decimals reads it the
// list way.
std::optional<float> parse_list_real(std::string_view t) {
    // The fixed-column parser reads blanks as zeros, so they must be refused first.
    if (t.empty() || t.find(' ') != std::string_view::npos) return std::nullopt;
    return parse_fixed_real(t, 0);
}

std::vector<Item> read_list(pc::LineSource& src, std::string_view kinds) {
    return checked(src, scan(src, kinds));
}

std::optional<std::vector<Item>> read_list_or_end(pc::LineSource& src, std::string_view kinds) {
    Outcome o = scan(src, kinds);
    // Items already read before the end are discarded too.
    if (o.fail == Fail::end) return std::nullopt;
    return checked(src, std::move(o));
}

std::optional<std::vector<Item>> try_read_list(pc::LineSource& src, std::string_view kinds) {
    Outcome o = scan(src, kinds);
    if (o.fail != Fail::none) return std::nullopt;
    return std::move(o.items);
}

}  // namespace rt
