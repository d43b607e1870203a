#include "common/records/format.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "common/records/errstop.h"
#include "common/records/numtext.h"

namespace rt {
namespace detail {

// One edit descriptor of an expanded format: repeat counts are written out, so a format is
// a flat list and reversion is an index into it.
struct Desc {
    char kind;  // I F E D A X ' (literal) / (end of record) \ (record stays open)
    // For X this is the whole distance to move, with the count folded in; for A, 0 means that no
    // width was written.
    int w = 0;
    int d = 0;
    std::string lit;
    bool is_data() const {
        return kind == 'I' || kind == 'F' || kind == 'E' || kind == 'D' || kind == 'A';
    }
};

struct Program {
    std::vector<Desc> ops;
    size_t revert = 0;   // where items that outrun the descriptors start again
    bool loops = false;  // there is a data descriptor from `revert` on
};

}  // namespace detail

namespace {

using detail::Desc;
using detail::Program;

// Bounds the expanded list, because nested repeat counts multiply: (1000(1000I1)) would need a
// million entries.
constexpr size_t max_ops = 100000;

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    Program parse() {
        Program p;
        skip_ws();
        expect('(');
        list(p.ops, &p.revert);
        expect(')');
        skip_ws();
        if (i_ != s_.size()) fail("text after the closing parenthesis");
        // Only the part from revert on is repeated. (I2,3(1X)) reverts to three X descriptors that
        // could never take another item, so it is refused even if the caller has just one. A
        // format with no data descriptor at all is accepted, for records of pure text.
        for (size_t k = p.revert; k < p.ops.size(); ++k) p.loops = p.loops || p.ops[k].is_data();
        if (!p.loops) {
            bool any = false;
            for (const Desc& d : p.ops) any = any || d.is_data();
            if (any) fail("the group that items return to holds no data descriptor");
        }
        return p;
    }

  private:
    [[noreturn]] void fail(const char* why) const {
        throw std::logic_error("format " + std::string(s_) + ": " + why);
    }
    void skip_ws() {
        while (i_ < s_.size() && s_[i_] == ' ') ++i_;
    }
    char peek() {
        skip_ws();
        return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_])))
                              : '\0';
    }
    void expect(char c) {
        if (peek() != c) fail("unexpected character");
        ++i_;
    }
    std::optional<int> number() {
        skip_ws();
        if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_])))
            return std::nullopt;
        int n = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            n = n * 10 + (s_[i_++] - '0');
            if (n > 10000) fail("number too large");
        }
        return n;
    }
    // Repeats the descriptors from `start` on so that they stand `times` times.
    static void repeat(std::vector<Desc>& out, size_t start, int times) {
        const size_t len = out.size() - start;
        const size_t add = len * static_cast<size_t>(times - 1);
        if (out.size() + add > max_ops) throw std::logic_error("format too long");
        out.reserve(out.size() + add);
        for (int k = 1; k < times; ++k)
            for (size_t q = 0; q < len; ++q) out.push_back(out[start + q]);
    }
    // A list of descriptors up to the closing parenthesis; `revert` (top level only) gets the
    // start of the last group.
    void list(std::vector<Desc>& out, size_t* revert) {
        while (peek() != ')') {
            if (peek() == '\0') fail("missing closing parenthesis");
            std::optional<int> count = number();
            char c = peek();
            const size_t start = out.size();
            if (c == '(') {
                ++i_;
                if (revert) *revert = start;
                list(out, nullptr);
                expect(')');
            } else if (c == '\'' || c == '"') {
                if (count) fail("repeat count before a literal");
                out.push_back(literal());
            } else {
                ++i_;
                out.push_back(simple(c, count));
                if (c == 'X') count.reset();
            }
            int times = count.value_or(1);
            if (times < 1) fail("repeat count 0");
            repeat(out, start, times);
            if (peek() == ',') ++i_;
        }
    }
    Desc literal() {
        char q = s_[i_++];
        Desc d;
        d.kind = '\'';
        for (;;) {
            if (i_ >= s_.size()) fail("unterminated literal");
            char c = s_[i_++];
            if (c == q) {
                if (i_ < s_.size() && s_[i_] == q) {
                    d.lit += q;
                    ++i_;
                    continue;
                }
                return d;
            }
            d.lit += c;
        }
    }
    Desc simple(char c, std::optional<int> count) {
        Desc d;
        d.kind = c;
        switch (c) {
            case 'X':
                d.w = count.value_or(1);
                return d;
            case '/':
            case '\\':
                return d;
            case 'A':
                d.w = number().value_or(0);
                return d;
            case 'I':
                d.w = number().value_or(0);
                if (d.w < 1) fail("I needs a width");
                return d;
            case 'F':
            case 'E':
            case 'D': {
                d.w = number().value_or(0);
                if (d.w < 1 || peek() != '.') fail("a real descriptor needs w.d");
                ++i_;
                std::optional<int> dd = number();
                if (!dd || (c != 'F' && *dd < 1)) fail("a real descriptor needs w.d");
                d.d = *dd;
                return d;
            }
            default:
                fail("unknown descriptor");
        }
    }

    std::string_view s_;
    size_t i_ = 0;
};

// Walks the descriptors for `n` items: data(desc, k) for item k, other(desc) for the rest,
// next_record() where items outrun the format. Stops at the first data descriptor after the
// last item, or at the end of the format.
template <class Data, class Other, class Next>
void walk(const Program& p, size_t n, Data data, Other other, Next next_record) {
    // i runs over the descriptors and k over the items. For (I2,1X) with two items the calls are
    // item 0, X, next_record, item 1, X: descriptors behind the last item still run until a data
    // descriptor or the end of the list.
    size_t i = 0, k = 0;
    for (;;) {
        if (i == p.ops.size()) {
            if (k == n) return;
            // With loops set, each pass from revert takes at least one item, so the walk must end.
            if (!p.loops) throw std::logic_error("format without data descriptors for its items");
            next_record();
            i = p.revert;
            continue;
        }
        const Desc& d = p.ops[i++];
        if (d.is_data()) {
            if (k == n) return;
            data(d, k++);
        } else {
            other(d);
        }
    }
}

Program parse(std::string_view fmt) {
    return Parser(fmt).parse();
}

void put_stars(std::string& out, int w) {
    out.append(static_cast<size_t>(w), '*');
}

// The sign and the body right-aligned in w columns, in one growth of `out`.
void put_aligned(std::string& out, bool neg, std::string_view body, int w) {
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(w), ' ');
    char* p = out.data() + at + (static_cast<size_t>(w) - body.size() - neg);
    if (neg) *p++ = '-';
    std::memcpy(p, body.data(), body.size());
}

void put_right(std::string& out, std::string_view s, int w) {
    if (static_cast<int>(s.size()) > w) return put_stars(out, w);
    put_aligned(out, false, s, w);
}

// The exact decimal expansion of a finite float: its value is 0.D1D2... x 10^point with
// D1 != '0', of which the first n digits are set (n = 0 for zero): at least those up to the
// d+1-th after the point (`fixed`) or the d+1-th digit (otherwise), when there are so many. A float
// is m x 2^e with m < 2^24 and -149 <= e <= 104, so the integer m x 2^e (e >= 0) or m x 5^-e (e <
// 0, read with -e decimals) has at most 112 digits.
struct Decimal {
    char digits[128];
    int n = 0;
    int point = 0;
    char at(int k) const { return k >= 0 && k < n ? digits[k] : '0'; }
};

// A finite float's magnitude as the integer m times 2^e (m below 2^24).
struct Binary {
    uint32_t m;
    int e;
};
Binary binary_of(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    Binary b{bits & 0x7fffff, -149};
    if (biased > 0) b.m |= 0x800000, b.e = biased - 150;
    return b;
}

Decimal exact_decimal(float v, int d, bool fixed) {
    auto [m, e] = binary_of(v);
    Decimal r;
    if (m == 0) return r;
    if (e < 0) {
        const int shift = std::min(std::countr_zero(m), -e);
        m >>= shift;
        e += shift;
    }

    // The integer in limbs of nine decimal digits, the lowest first.
    constexpr uint32_t base = 1000000000;
    uint32_t limb[16] = {m};
    int used = 1;
    auto times = [&](uint32_t f) {
        uint64_t carry = 0;
        for (int k = 0; k < used; ++k) {
            const uint64_t t = uint64_t{limb[k]} * f + carry;
            limb[k] = static_cast<uint32_t>(t % base);
            carry = t / base;
        }
        while (carry) limb[used++] = static_cast<uint32_t>(carry % base), carry /= base;
    };
    int decimals = 0;
    if (e >= 0) {
        for (; e >= 29; e -= 29) times(uint32_t{1} << 29);
        times(uint32_t{1} << e);
    } else {
        decimals = -e;
        for (; e <= -13; e += 13) times(1220703125);  // 5^13
        uint32_t f = 1;
        for (; e < 0; ++e) f *= 5;
        times(f);
    }

    // The digits from the top down, as many limbs as the field reads: up to the digit after
    // its last one.
    char top[10];
    int t = 0;
    for (uint32_t x = limb[used - 1]; x; x /= 10) top[t++] = static_cast<char>('0' + x % 10);
    r.point = t + 9 * (used - 1) - decimals;
    const int want = std::max(0, (fixed ? r.point : 0) + d + 1);
    while (t > 0) r.digits[r.n++] = top[--t];
    for (int k = used - 2; k >= 0 && r.n < want; --k) {
        for (int p = 8; p >= 0; --p) {
            r.digits[r.n + p] = static_cast<char>('0' + limb[k] % 10);
            limb[k] /= 10;
        }
        r.n += 9;
    }
    return r;
}

// The digits from the k-th on (counted from 0 on the decimal's digits) up to `len` characters.
std::string digit_run(const Decimal& x, int k, int len) {
    std::string s(static_cast<size_t>(len), '0');
    for (int c = 0; c < len; ++c) s[static_cast<size_t>(c)] = x.at(k + c);
    return s;
}

// Rounds the digit string to its first n digits, half away from zero (the digits are the
// exact expansion, so a '5' at n is at or above the half). True when the carry made a new
// leading digit (the string then has n + 1 digits).
bool round_at(std::string& digits, size_t n) {
    // The deciding digit is read before resize() drops it. With 995 and n = 2 the 5 rounds up,
    // both nines turn to 0 and a 1 goes in front, giving 100 and true. When n reaches past the
    // end, the string is just filled with zeros.
    bool up = n < digits.size() && digits[n] >= '5';
    digits.resize(n, '0');
    if (!up) return false;
    for (size_t k = n; k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return false;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// A real's field: the sign and the body ("0.13", "0.1250E+00") right-aligned; a number that
// is too long for its field gives up its leading zero before it becomes stars.
void put_real(std::string& out, bool neg, std::string_view body, int w) {
    if (static_cast<int>(body.size()) + neg > w && body.size() > 1 && body[0] == '0' &&
        body[1] == '.')
        body.remove_prefix(1);
    if (static_cast<int>(body.size()) + neg > w) return put_stars(out, w);
    put_aligned(out, neg, body, w);
}

// Negative zero is not negative: it prints as 0.00.
bool negative(float v) {
    // A plain comparison is false for -0.0f, where a test of the sign bit would be true.
    return v < 0;
}

[[noreturn]] void wrong_kind(char kind) {
    throw std::logic_error(std::string("item of the wrong kind for ") + kind);
}

// The item's value of the kind its descriptor takes.
template <class T>
const T& item_for(const Desc& d, const Item& it) {
    const T* v = std::get_if<T>(&it);
    if (!v) wrong_kind(d.kind);
    return *v;
}

void put_I(std::string& out, int32_t v, int w) {
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    put_right(out, std::string_view(buf, static_cast<size_t>(res.ptr - buf)), w);
}

// F's body of a float whose value times 10^d is below 2^64 (d <= 9, |v| < 2^30): the float is
// m x 2^e, so |v| x 10^d is the integer m x 10^d shifted by e, rounded half away from zero
// at the bits shifted out. The body is written to end just before `end` (it needs at most 21
// characters); its first character, or nothing for the rest.
char* small_fixed(float v, int d, char* end) {
    if (d > 9) return nullptr;
    const auto [m, e] = binary_of(v);
    if (e > 6) return nullptr;
    uint64_t scaled = m;
    for (int k = 0; k < d; ++k) scaled *= 10;
    uint64_t q = 0;
    if (e >= 0) {
        q = scaled << e;
    } else if (e > -64) {
        const int s = -e;
        q = scaled >> s;
        if ((scaled >> (s - 1)) & 1) ++q;  // the first bit shifted out is the half
    }
    // The digits from the last decimal back: d decimals, the point, then the integer part
    // ("0" below 1).
    char* c = end;
    for (int k = 0; k < d; ++k, q /= 10) *--c = static_cast<char>('0' + q % 10);
    *--c = '.';
    do *--c = static_cast<char>('0' + q % 10);
    while (q /= 10);
    return c;
}

void put_F(std::string& out, float v, int w, int d) {
    if (!std::isfinite(v)) return put_stars(out, w);
    char buf[24];
    char* const end = buf + sizeof buf;
    if (const char* body = small_fixed(v, d, end))
        return put_real(out, negative(v), std::string_view(body, static_cast<size_t>(end - body)),
                        w);
    // The integer part has at least one digit ("0" below 1); the digit after the last
    // decimal decides the rounding.
    const Decimal x = exact_decimal(v, d, true);
    size_t int_len = static_cast<size_t>(std::max(x.point, 1));
    std::string digits =
        digit_run(x, x.point - static_cast<int>(int_len), static_cast<int>(int_len) + d + 1);
    if (round_at(digits, int_len + static_cast<size_t>(d))) ++int_len;
    size_t nz = 0;
    while (nz + 1 < int_len && digits[nz] == '0') ++nz;
    digits.insert(int_len, 1, '.');
    put_real(out, negative(v), std::string_view(digits).substr(nz), w);
}

void put_E(std::string& out, float v, int w, int d) {
    if (!std::isfinite(v) || d < 1) return put_stars(out, w);
    std::string body = "0.";
    int e = 0;
    if (v != 0) {
        const Decimal x = exact_decimal(v, d, false);
        std::string digits = digit_run(x, 0, d + 1);
        e = x.point;
        if (round_at(digits, static_cast<size_t>(d))) {
            ++e;
            digits.pop_back();
        }
        body += digits;
    } else {
        body.append(static_cast<size_t>(d), '0');
    }
    // A float's decimal exponent lies within -44..39: two digits.
    const int ae = std::abs(e);
    const char exp[] = {'E', e < 0 ? '-' : '+', static_cast<char>('0' + ae / 10),
                        static_cast<char>('0' + ae % 10)};
    body.append(exp, sizeof exp);
    put_real(out, negative(v), body, w);
}

[[noreturn]] void does_not_fit(std::string_view what) {
    output_failed(std::string(what) + ": a number does not fit its field");
}

// Writes the items' records one after the other into `cur`; end_record() takes each but the
// last, which stays in `cur`. Sets r.open and r.overflow (r.lines is left to end_record).
template <class End>
void write_records(const Program& p, std::span<const Item> items, std::string& cur, Records& r,
                   End end_record) {
    size_t skip = 0;  // nX moves on; its blanks appear only before later output
    auto spaces = [&] {
        cur.append(skip, ' ');
        skip = 0;
    };
    walk(
        p, items.size(),
        [&](const Desc& d, size_t k) {
            const Item& it = items[k];
            spaces();
            const size_t at = cur.size();
            switch (d.kind) {
                case 'I':
                    put_I(cur, item_for<int32_t>(d, it), d.w);
                    break;
                case 'F':
                    put_F(cur, item_for<float>(d, it), d.w, d.d);
                    break;
                case 'A': {
                    const std::string& s = item_for<std::string>(d, it);
                    if (d.w)
                        put_A(cur, s, d.w);
                    else
                        cur += s;
                    break;
                }
                default:
                    put_E(cur, item_for<float>(d, it), d.w, d.d);
            }
            if (d.kind != 'A' && at < cur.size() && cur[at] == '*') r.overflow = true;
            r.open = false;
        },
        [&](const Desc& d) {
            r.open = d.kind == '\\';
            if (d.kind == 'X') skip += static_cast<size_t>(d.w);
            if (d.kind == '\'') {
                spaces();
                cur += d.lit;
            }
            if (d.kind == '/') {
                end_record();
                skip = 0;
            }
        },
        [&] {
            r.open = false;
            end_record();
            skip = 0;
        });
}

}  // namespace

std::string fmt_I(int32_t v, int w) {
    std::string s;
    put_I(s, v, w);
    return s;
}

std::string fmt_F(float v, int w, int d) {
    std::string s;
    put_F(s, v, w, d);
    return s;
}

std::string fmt_E(float v, int w, int d) {
    std::string s;
    put_E(s, v, w, d);
    return s;
}

void put_A(std::string& out, std::string_view s, int w) {
    const size_t n = std::min(s.size(), static_cast<size_t>(w));
    out.append(s.data(), n);
    out.append(static_cast<size_t>(w) - n, ' ');
}

std::string fmt_A(std::string_view s, int w) {
    std::string r;
    put_A(r, s, w);
    return r;
}

Format::Format(std::string_view fmt) : p_(std::make_unique<const Program>(parse(fmt))) {}

Format::~Format() = default;

Records Format::write(std::span<const Item> items) const {
    Records r;
    std::string cur;
    write_records(*p_, items, cur, r, [&] {
        r.lines.push_back(std::move(cur));
        cur.clear();
    });
    r.lines.push_back(std::move(cur));
    return r;
}

bool Format::append(std::string& out, std::span<const Item> items) const {
    Records r;
    write_records(*p_, items, out, r,
                  [] { throw std::logic_error("items for more than one record"); });
    return !r.overflow;
}

void Format::append_checked(std::string& out, std::span<const Item> items,
                            std::string_view what) const {
    if (!append(out, items)) does_not_fit(what);
}

Records Format::write_checked(std::span<const Item> items, std::string_view what) const {
    Records r = write(items);
    if (r.overflow) does_not_fit(what);
    return r;
}

Records format(std::string_view fmt, std::span<const Item> items) {
    return Format(fmt).write(items);
}

Records format_checked(std::string_view fmt, std::span<const Item> items, std::string_view what) {
    return Format(fmt).write_checked(items, what);
}

std::optional<int32_t> parse_fixed_int(std::string_view f) {
    size_t i = f.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    bool neg = f[i] == '-';
    if (f[i] == '+' || f[i] == '-') ++i;
    // A sign with nothing behind it is not a number.
    if (i == f.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < f.size(); ++i) {
        // Blanks behind the first non-blank column count as zero digits, so " 12 " in four columns
        // is 120.
        char c = f[i] == ' ' ? '0' : f[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // 2^31 itself passes here, because with a minus sign it is INT32_MIN; the range test below
        // refuses it when positive. Testing at each digit also keeps v far from overflowing
        // int64_t.
        if (v > int64_t{1} << 31) return std::nullopt;
    }
    if (neg) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<float> parse_fixed_real(std::string_view f, int d) {
    size_t i = f.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0.0f;
    bool neg = f[i] == '-';
    if (f[i] == '+' || f[i] == '-') ++i;
    // A blank after the first non-blank column is a zero digit.
    auto at = [&](size_t k) { return f[k] == ' ' ? '0' : f[k]; };
    auto digit = [&](size_t k) { return at(k) >= '0' && at(k) <= '9'; };
    // The mantissa in one pass, its value kept while it has at most eight significant digits
    // (the common field); a longer one is converted from its digits afterwards.
    const size_t first = i;
    uint32_t m = 0;
    int significant = 0;
    bool any = false, point = false;
    long frac = 0;
    for (; i < f.size(); ++i) {
        const char c = at(i);
        if (c >= '0' && c <= '9') {
            any = true;
            if (point) ++frac;
            if ((significant > 0 || c != '0') && ++significant <= 8)
                m = m * 10 + static_cast<uint32_t>(c - '0');
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    const size_t mantissa_end = i;
    long exp = 0;
    if (i < f.size()) {
        const char c = at(i);
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd')
            ++i;
        else if (c != '+' && c != '-')
            return std::nullopt;
        bool eneg = i < f.size() && at(i) == '-';
        if (i < f.size() && (at(i) == '+' || at(i) == '-')) ++i;
        if (i == f.size()) return std::nullopt;
        for (; i < f.size(); ++i) {
            if (!digit(i)) return std::nullopt;
            if (exp < 100000) exp = exp * 10 + (at(i) - '0');
        }
        if (eneg) exp = -exp;
    }
    if (!point) exp -= d;
    exp -= frac;
    if (significant == 0) return neg ? -0.0f : 0.0f;
    if (significant <= 8)
        if (std::optional<float> v = detail::small_to_float(neg, m, exp)) return v;
    std::string digits;
    for (size_t k = first; k < mantissa_end; ++k)
        if (at(k) != '.') digits += at(k);
    return detail::to_float(neg, digits, exp);
}

std::vector<Item> read_fixed(pc::LineSource& src, std::string_view fmt, int count) {
    return Format(fmt).read(src, count);
}

std::vector<Item> Format::read(pc::LineSource& src, int count) const {
    const Program& p = *p_;
    std::string_view rec;
    size_t col = 0;
    auto next_record = [&] {
        std::optional<std::string_view> line = src.next_view();
        if (!line) detail::stop_at_end(src);
        rec = *line;
        col = 0;
    };
    next_record();
    std::vector<Item> out;
    out.reserve(static_cast<size_t>(count));
    std::string padded;
    walk(
        p, static_cast<size_t>(count),
        [&](const Desc& d, size_t) {
            if (d.kind == 'A' && d.w == 0) throw std::logic_error("A without a width in a read");
            // A field past the end of a short record is filled with blanks.
            const size_t w = static_cast<size_t>(d.w);
            std::string_view field;
            if (col + w <= rec.size()) {
                field = rec.substr(col, w);
            } else {
                padded.assign(col < rec.size() ? rec.substr(col) : "");
                padded.resize(w, ' ');
                field = padded;
            }
            col += w;
            if (d.kind == 'A') {
                out.emplace_back(std::string(field));
            } else if (d.kind == 'I') {
                std::optional<int32_t> v = parse_fixed_int(field);
                if (!v) detail::stop_on_line(src, "not a number");
                out.emplace_back(*v);
            } else {
                std::optional<float> v = parse_fixed_real(field, d.d);
                if (!v) detail::stop_on_line(src, "not a number");
                out.emplace_back(*v);
            }
        },
        [&](const Desc& d) {
            if (d.kind == 'X') col += static_cast<size_t>(d.w);
            if (d.kind == '/') next_record();
            if (d.kind == '\'') throw std::logic_error("literal in a read format");
        },
        next_record);
    return out;
}

}  // namespace rt
