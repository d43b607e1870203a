#include "common/domain/domain.h"

#include <charconv>
#include <string>

namespace domain {

namespace {

// The text after line 1 as one stream of characters, scanned the way a free-format reader
// of the graphic programs scans it: numbers after white space, line ends included.
class Scan {
  public:
    explicit Scan(pc::LineSource& src) {
        while (auto l = src.next()) text_ += *l + '\n';
    }

    void skip_white() {
        while (pos_ < text_.size() && is_white(text_[pos_])) ++pos_;
    }
    void skip_line() {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
        if (pos_ < text_.size()) ++pos_;
    }

    // An optional sign and digits; the scan stops before anything else ("12.5" gives 12
    // and leaves ".5").
    std::optional<long> integer() {
        skip_white();
        size_t p = pos_;
        bool neg = false;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) neg = text_[p++] == '-';
        const size_t digits = p;
        long v = 0;
        while (p < text_.size() && is_digit(text_[p]) && v < 1000000000)
            v = v * 10 + (text_[p++] - '0');
        while (p < text_.size() && is_digit(text_[p])) ++p;
        if (p == digits) return std::nullopt;
        pos_ = p;
        return neg ? -v : v;
    }

    // Sign, digits with at most one point, and an exponent when one follows in full.
    std::optional<double> real() {
        skip_white();
        size_t p = pos_;
        if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
        size_t ndigits = 0;
        while (p < text_.size() && is_digit(text_[p])) ++p, ++ndigits;
        if (p < text_.size() && text_[p] == '.') {
            ++p;
            while (p < text_.size() && is_digit(text_[p])) ++p, ++ndigits;
        }
        if (ndigits == 0) return std::nullopt;
        if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
            size_t q = p + 1;
            if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
            if (q < text_.size() && is_digit(text_[q])) {
                while (q < text_.size() && is_digit(text_[q])) ++q;
                p = q;
            }
        }
        // Without the locale; a leading '+' is not from_chars' business.
        const size_t from = pos_ + (text_[pos_] == '+');
        double v = 0;
        const auto [end, ec] = std::from_chars(text_.data() + from, text_.data() + p, v);
        pos_ = p;
        if (ec != std::errc() || end != text_.data() + p) return std::nullopt;
        return v;
    }

  private:
    static bool is_white(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }
    std::string text_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<Placement> read_placement(pc::LineSource& src) {
    if (!src.next()) return std::nullopt;
    Scan s(src);
    Placement p;
    if (!s.integer() || !s.integer()) return std::nullopt;
    const auto c = s.real();
    const auto sn = c ? s.real() : std::nullopt;
    if (!sn || !s.real()) return std::nullopt;
    s.skip_white();
    s.skip_line();
    const auto x0 = s.real();
    const auto y0 = x0 ? s.real() : std::nullopt;
    if (!y0) return std::nullopt;
    p.cosrot = *c;
    p.sinrot = *sn;
    p.x0 = *x0;
    p.y0 = *y0;
    return p;
}

UserXY user_coords(const Placement& p, double h, int32_t i, int32_t j) {
    const double di = i - 1, dj = j - 1;
    return {p.x0 + di * h * p.cosrot - dj * h * p.sinrot,
            p.y0 + di * h * p.sinrot + dj * h * p.cosrot};
}

}  // namespace domain
