/*
 * Loads all remaining lines of a source into one string and takes numbers, characters and lines
 * from it by moving a single position forward. The number readers first skip white space, then
 * work on a local index and store it back only on success. A refused number therefore stays in
 * place, and the caller can still take it as text.
 */
#include "common/viewfiles/scan.h"

#include <charconv>

namespace viewfiles {

namespace {

bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Scan::Scan(pc::LineSource& src) {
    while (auto l = src.next()) text_ += *l + '\n';
}

void Scan::skip_white() {
    while (pos_ < text_.size() && is_white(text_[pos_])) ++pos_;
}

void Scan::skip_blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

std::string Scan::line() {
    const size_t end = text_.find('\n', pos_);
    const size_t stop = end == std::string::npos ? text_.size() : end;
    std::string s = text_.substr(pos_, stop - pos_);
    // Without a final line end the position goes to the end of the text, so later calls give an
    // empty string; at_end() tells that from an empty line.
    pos_ = end == std::string::npos ? text_.size() : end + 1;
    return s;
}

std::optional<char> Scan::character() {
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_++];
}

std::optional<long> Scan::integer() {
    skip_white();
    size_t p = pos_;
    bool neg = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) neg = text_[p++] == '-';
    const size_t digits = p;
    long v = 0;
    // Held below 10^9 so that no count read from a file can overflow.
    while (p < text_.size() && is_digit(text_[p]) && v < 1000000000)
        v = v * 10 + (text_[p++] - '0');
    while (p < text_.size() && is_digit(text_[p])) ++p;
    // A sign alone is no number; pos_ still stands before it.
    if (p == digits) return std::nullopt;
    pos_ = p;
    return neg ? -v : v;
}

std::optional<double> Scan::real() {
    skip_white();
    size_t p = pos_;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
    size_t ndigits = 0;
    while (p < text_.size() && is_digit(text_[p])) ++p, ++ndigits;
    if (p < text_.size() && text_[p] == '.') {
        ++p;
        while (p < text_.size() && is_digit(text_[p])) ++p, ++ndigits;
    }
    // Digits on either side of the point will do, so "5." and ".25" pass while "." and "-" do not.
    if (ndigits == 0) return std::nullopt;
    if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
        // q looks ahead so that p moves past the "e" only when a digit follows: "1e 8" gives 1 and
        // leaves "e 8".
        size_t q = p + 1;
        if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
        if (q < text_.size() && is_digit(text_[q])) {
            while (q < text_.size() && is_digit(text_[q])) ++q;
            p = q;
        }
    }
    // from_chars takes no leading '+'.
    const size_t from = pos_ + (text_[pos_] == '+');
    double v = 0;
    const auto [end, ec] = std::from_chars(text_.data() + from, text_.data() + p, v);
    // A value out of range, such as 1e999, ends here with the position unchanged.
    if (ec != std::errc() || end != text_.data() + p) return std::nullopt;
    pos_ = p;
    return v;
}

}  // namespace viewfiles
