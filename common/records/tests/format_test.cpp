// The edit descriptors: writing under a format and reading fixed columns back.
#include "common/records/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include "common/records/errstop.h"

namespace {

using rt::Item;

struct Out {
    const char* what;
    std::string got, want;
};

TEST(Format, SingleDescriptors) {
    // The E form keeps its mantissa below 1: 9.99996 is 0.999996E+01, rounds at four digits to
    // 1.0000 and becomes 0.1000E+02. Ties such as 0.125 are exact in binary and go away from zero.
    // A negative value that rounds to zero keeps its minus, while -0.0 has none.
    const Out cases[] = {
        {"E12.4 rounds", rt::fmt_E(1.23456f, 12, 4), "  0.1235E+01"},
        {"E12.4 carry", rt::fmt_E(9.99996f, 12, 4), "  0.1000E+02"},
        {"E12.4 zero", rt::fmt_E(0.0f, 12, 4), "  0.0000E+00"},
        {"E12.4 minus one", rt::fmt_E(-1.0f, 12, 4), " -0.1000E+01"},
        {"E12.4 small", rt::fmt_E(0.00123f, 12, 4), "  0.1230E-02"},
        {"E13.3", rt::fmt_E(1000.5f, 13, 3), "    0.100E+04"},
        // 0.1 as a float is 0.100000001490116..., so no tie remains at the sixth digit.
        {"E12.6 of 0.1", rt::fmt_E(0.1f, 12, 6), "0.100000E+00"},
        {"E10.4 negative drops the zero", rt::fmt_E(-0.5f, 10, 4), "-.5000E+00"},
        {"E tie 0.5 away from zero", rt::fmt_E(0.125f, 10, 2), "  0.13E+00"},
        {"E negative tie", rt::fmt_E(-0.125f, 10, 2), " -0.13E+00"},
        {"F7.2 tie", rt::fmt_F(0.125f, 7, 2), "   0.13"},
        {"F7.2 negative tie", rt::fmt_F(-0.375f, 7, 2), "  -0.38"},
        {"F7.2 below the tie", rt::fmt_F(0.145f, 7, 2), "   0.14"},  // 0.14499999...
        {"F7.2 negative rounds to zero", rt::fmt_F(-0.004f, 7, 2), "  -0.00"},
        {"F7.2 negative zero", rt::fmt_F(-0.0f, 7, 2), "   0.00"},
        {"F8.2 of 1000", rt::fmt_F(1000.0f, 8, 2), " 1000.00"},
        {"F carry to a new digit", rt::fmt_F(99.996f, 7, 2), " 100.00"},
        {"F drops the zero to fit", rt::fmt_F(-0.5f, 4, 2), "-.50"},
        {"F too narrow", rt::fmt_F(12345.0f, 7, 2), "*******"},
        {"F5.0", rt::fmt_F(2.5f, 5, 0), "   3."},
        {"I3", rt::fmt_I(-12, 3), "-12"},
        {"I2 too narrow", rt::fmt_I(100, 2), "**"},
        {"I2 negative too narrow", rt::fmt_I(-10, 2), "**"},
        {"A cuts", rt::fmt_A("abcdef", 3), "abc"},
        {"A fills", rt::fmt_A("ab", 4), "ab  "},
    };
    for (const Out& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Reals at the ends of the float range and ties deep in the expansion.
TEST(Format, ExactDigitsOfHardFloats) {
    // Copies the bit pattern into a float unchanged; a cast would convert the number instead.
    auto bits = [](uint32_t b) {
        float f;
        std::memcpy(&f, &b, sizeof f);
        return f;
    };
    const float tiny = bits(0x00000001), top = bits(0x7f7fffff);
    // 2^-15 is exactly 0.000030517578125, fifteen decimals ending in 5, so F17.14 meets a true tie
    // and must give ...813. The cases "just below a tie" are decimal constants whose nearest float
    // lies under the tie, so they must round down.
    const Out cases[] = {
        {"F of the smallest subnormal", rt::fmt_F(tiny, 10, 2), "      0.00"},
        {"F of its negative", rt::fmt_F(-tiny, 10, 2), "     -0.00"},
        {"F reaching its digits", rt::fmt_F(3 * tiny, 52, 50),
         "0.00000000000000000000000000000000000000000000420390"},
        {"E of the smallest subnormal", rt::fmt_E(tiny, 14, 7), " 0.1401298E-44"},
        {"E of the largest subnormal", rt::fmt_E(bits(0x007fffff), 14, 7), " 0.1175494E-37"},
        {"F of the largest float", rt::fmt_F(top, 44, 2),
         "  340282346638528859811704183484516925440.00"},
        {"E of the largest float", rt::fmt_E(top, 14, 7), " 0.3402823E+39"},
        {"E of 1e30", rt::fmt_E(1e30f, 14, 7), " 0.1000000E+31"},
        {"F of 2^24", rt::fmt_F(16777216.0f, 14, 2), "   16777216.00"},
        {"F tie 0.5", rt::fmt_F(0.5f, 3, 0), " 1."},
        {"F tie with carry", rt::fmt_F(9.5f, 5, 0), "  10."},
        {"F negative tie with carry", rt::fmt_F(-9.5f, 4, 0), "-10."},
        {"F tie carried through", rt::fmt_F(999999.5f, 10, 0), "  1000000."},
        {"F tie at the 14th decimal", rt::fmt_F(0x1p-15f, 17, 14), " 0.00003051757813"},
        {"E tie at the 10th digit", rt::fmt_E(0x1p-15f, 16, 10), "0.3051757813E-04"},
        {"E tie with carry", rt::fmt_E(9.5f, 8, 1), " 0.1E+02"},
        {"E tie 0.25", rt::fmt_E(0.25f, 8, 1), " 0.3E+00"},
        {"E carry into the exponent", rt::fmt_E(0.099999994f, 10, 3), " 0.100E+00"},
        {"F just below a tie", rt::fmt_F(1.0005f, 8, 3), "   1.000"},  // 1.00049996...
        {"E just below a tie", rt::fmt_E(0.999995f, 12, 5), " 0.99999E+00"},
        {"F just below a tie under 1", rt::fmt_F(0.9995f, 6, 3), " 0.999"},
        {"F of 1e-8", rt::fmt_F(1e-8f, 12, 8), "  0.00000001"},
        {"E subnormal rounding up", rt::fmt_E(1e-40f, 12, 4), "  0.1000E-39"},
        {"E positive drops the zero", rt::fmt_E(0.5f, 9, 4), ".5000E+00"},
        {"F negative rounds to zero, no room", rt::fmt_F(-0.00005f, 6, 4), "-.0000"},
        {"F negative carry too wide", rt::fmt_F(-0.5f, 2, 0), "**"},
        {"F too wide", rt::fmt_F(1e10f, 8, 2), "********"},
        {"F infinity", rt::fmt_F(INFINITY, 6, 2), "******"},
        {"E not a number", rt::fmt_E(NAN, 8, 2), "********"},
    };
    for (const Out& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// The same rules on the digits that the C library prints for the float's exact value.
std::string right_or_stars(const std::string& s, int w) {
    // A text of exactly w characters still fits; a longer one is replaced by w asterisks, never
    // cut.
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<size_t>(w), '*');
    return std::string(static_cast<size_t>(w) - s.size(), ' ') + s;
}
// Rounds a string of decimal digits to its first n, ties upwards; as the string is the magnitude,
// that means away from zero. True means the carry ran past the first digit and the string is now n
// + 1 long: "9996" with n = 3 becomes "1000".
bool round_digits(std::string& digits, size_t n) {
    // One digit decides: from 5 on the value is rounded up whatever follows, so ties need no look
    // at the rest. When n is past the end there is nothing to round and resize() only adds zeros.
    const bool up = n < digits.size() && digits[n] >= '5';
    digits.resize(n, '0');
    if (!up) return false;
    // The test comes before the decrement, so the unsigned k visits n - 1 down to 0 without
    // wrapping below zero.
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
// The zero before the point is given up only when the field is short by it: -0.50 in four columns
// needs five and becomes "-.50". A body such as "10." has no zero to give up and turns into
// asterisks.
std::string fit_field(bool neg, const std::string& body, int w) {
    std::string s = neg ? "-" : "";
    const bool drop = static_cast<int>(body.size()) + neg > w && body.size() > 1 &&
                      body[0] == '0' && body[1] == '.';
    s.append(body, drop ? 1 : 0);
    return right_or_stars(s, w);
}
std::string printf_F(float v, int w, int d) {
    if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
    char buf[256];
    // The smallest float, 2^-149, has 149 decimals, so 150 print any finite float in full and the
    // only rounding is the one in round_digits(). The largest float has 39 digits before the
    // point, which leaves room in the buffer.
    std::snprintf(buf, sizeof buf, "%.150f", std::fabs(static_cast<double>(v)));
    const std::string text(buf);
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    size_t int_len = point;
    // A carry puts a new digit in front, so the point moves with it: 99.996 at two decimals has
    // the digits 99996..., which become 10000 and split as 100 and 00.
    if (round_digits(digits, int_len + static_cast<size_t>(d))) ++int_len;
    std::string ip = digits.substr(0, int_len);
    const size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
    // The sign comes from the value before rounding, so -0.004 gives "-0.00"; -0.0 is not below
    // zero and gets no minus.
    return fit_field(v < 0, ip + "." + digits.substr(int_len), w);
}
std::string printf_E(float v, int w, int d) {
    if (!std::isfinite(v)) return std::string(static_cast<size_t>(w), '*');
    // Zero skips the branch below and keeps these zeros with exponent 0, as it has no leading
    // digit to normalise.
    std::string mant(static_cast<size_t>(d), '0');
    int e = 0;
    if (v != 0) {
        char buf[160];
        // The exact value of a float has at most 112 significant digits, so the 121 printed here
        // lose nothing.
        std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(v)));
        const std::string text(buf);
        const size_t epos = text.find('e');
        std::string digits = text.substr(0, 1) + text.substr(2, epos - 2);
        // The C library writes one digit before the point and the E field none, so the exponent is
        // one higher: 1.5e+00 is 0.15E+01.
        e = std::stoi(text.substr(epos + 1)) + 1;
        // After a carry the digits are a 1 and d zeros, one too many. Dropping the last zero and
        // raising the exponent keeps the value: 9.99996 with d = 4 goes from 10000 to 1000 and
        // from exponent 1 to 2.
        if (round_digits(digits, static_cast<size_t>(d))) {
            ++e;
            digits.pop_back();
        }
        mant = digits;
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return fit_field(v < 0, "0." + mant + exp, w);
}

// Random bit patterns over the whole range, and values of the size that fields hold with
// ties made likely by few mantissa bits, in fields from too narrow to roomy.
TEST(Format, RealsAgreeWithTheLibraryDigits) {
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 rng(15);
    std::uniform_int_distribution<uint32_t> any;
    std::uniform_int_distribution<int> dec(0, 9), room(-1, 8), scale(-30, 30), keep(1, 24);
    // EXPECT_EQ does not end the loop, so this count stops it after about ten mismatches instead
    // of printing up to millions.
    int failures = 0;
    for (int k = 0; k < 2000000 && failures < 10; ++k) {
        uint32_t b = any(rng);
        if (k % 2) {
            // A value near 2^scale with only `keep` significant bits.
            const uint32_t exp = static_cast<uint32_t>(127 + scale(rng)) << 23;
            // The mask keeps the sign and the top keep - 1 stored mantissa bits; the leading 1 of
            // a float is not stored. keep = 24 clears nothing, keep = 1 leaves a power of two.
            b = (b & 0x807fffffu & ~((1u << (24 - keep(rng))) - 1)) | exp;
        }
        float v;
        std::memcpy(&v, &b, sizeof v);
        // The F width runs from d + 2 to d + 11. At the narrowest, 0.5 just fits, -0.5 has to drop
        // its zero and 10 gives asterisks. The E field gets at least one digit, as de = d + 1, and
        // four more columns for the exponent.
        const int d = dec(rng), w = d + 3 + room(rng), de = d + 1;
        const std::string f = rt::fmt_F(v, w, d), e = rt::fmt_E(v, w + 4, de);
        const std::string want_f = printf_F(v, w, d), want_e = printf_E(v, w + 4, de);
        if (f != want_f) ++failures;
        if (e != want_e) ++failures;
        EXPECT_EQ(f, want_f) << "F" << w << "." << d << " of bits " << std::hex << b;
        EXPECT_EQ(e, want_e) << "E" << w + 4 << "." << de << " of bits " << std::hex << b;
    }
}

TEST(Format, RecordsAndReversion) {
    const Item five[] = {1.5f, 2.0f, -3.0f, 0.0f, 4.0f, 6.0f, 7.0f};
    // Seven items under five descriptors: the format starts again in a second record, which ends
    // after its two items.
    rt::Records r = rt::format("(5E12.6)", five);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], "0.150000E+010.200000E+01-.300000E+010.000000E+000.400000E+01");
    EXPECT_EQ(r.lines[1], "0.600000E+010.700000E+01");
    EXPECT_FALSE(r.open);

    // Reversion goes back to the last group, keeping its repeat count.
    const Item row[] = {3, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    // I2 stands before the group and is used once. Each later record takes 1X,F4.1 twice, and the
    // last one stops after 5.0 without the blank of the next 1X.
    r = rt::format("(I2,2(1X,F4.1))", row);
    EXPECT_EQ(r.lines, (std::vector<std::string>{" 3  1.0  2.0", "  3.0  4.0", "  5.0"}));

    // The slash ends an empty first record; the backslash leaves the second without a line end,
    // which open reports.
    r = rt::format("(/,' Press ENTER to continue ',\\)");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"", " Press ENTER to continue "}));
    EXPECT_TRUE(r.open);
    EXPECT_EQ(rt::format("(/)").lines, (std::vector<std::string>{"", ""}));

    const Item flow[] = {12, 3};
    // Text after the last item is still written, up to the end of the format; the doubled quote
    // stands for one.
    EXPECT_EQ(rt::format("(' it''s at',2I3,' now')", flow).lines[0], " it's at 12  3 now");

    const Item wide[] = {100, 5};
    // A field too narrow does not stop format(): it is filled with asterisks, the next field keeps
    // its columns and overflow is set. format_checked() turns the same case into an error stop.
    r = rt::format("(2I2)", wide);
    EXPECT_EQ(r.lines[0], "** 5");
    EXPECT_TRUE(r.overflow);
    EXPECT_THROW(rt::format_checked("(2I2)", wide, "CRTEZ.AUX"), rt::ErrorStop);
}

// The one-record append of the record loops writes what write() writes, after what the
// buffer holds already, and refuses items that need a second record.
TEST(Format, AppendWritesOneRecordIntoTheBuffer) {
    const rt::Format polygon("(2I2,10F7.2)");
    const Item square[] = {3, 4, 1.0f, 2.0f, 1.5f, 2.0f, 1.5f, 2.5f, -0.004f, 2.5f};
    std::string buf = "kept";
    EXPECT_TRUE(polygon.append(buf, square));
    // Eight reals meet ten F7.2 descriptors; the record ends after the last item, with no blanks
    // for the two unused fields.
    EXPECT_EQ(buf, "kept" + polygon.write(square).lines.at(0));
    EXPECT_EQ(buf, "kept 3 4   1.00   2.00   1.50   2.00   1.50   2.50  -0.00   2.50");

    const rt::Format spaced("(I2,3X,'at',F6.1,1X)");
    const Item one[] = {7, 12.25f};
    buf.clear();
    EXPECT_TRUE(spaced.append(buf, one));
    EXPECT_EQ(buf, " 7   at  12.3");  // the last 1X writes nothing

    // 100 needs three columns of two and 1000000.00 ten of seven, so two fields overflow while
    // those after each still line up.
    const Item wide[] = {100, 1, 1e6f, 0.0f};
    buf.clear();
    EXPECT_FALSE(polygon.append(buf, wide));
    EXPECT_EQ(buf, "** 1*******   0.00");
    EXPECT_THROW(polygon.append_checked(buf, wide, "CRTEZB.AUX"), rt::ErrorStop);

    const Item two_records[] = {1, 2, 3};
    // A format that does not suit its items is a mistake in the calling code and gives
    // std::logic_error, whereas a value too wide for its field gives rt::ErrorStop.
    EXPECT_THROW(rt::Format("(2I2)").append(buf, two_records), std::logic_error);
    EXPECT_THROW(rt::Format("(I2,/,I2)").append(buf, one), std::logic_error);
}

TEST(Format, MalformedFormatsAndWrongItems) {
    // The item is an integer, so F8.2 below must refuse it. A format of text alone has to be
    // refused too, since going round it again would never use the item up.
    const Item one[] = {1};
    EXPECT_THROW(rt::format("(E12)", one), std::logic_error);
    EXPECT_THROW(rt::format("(I3", one), std::logic_error);
    EXPECT_THROW(rt::format("(F8.2)", one), std::logic_error);
    EXPECT_THROW(rt::format("('no data')", one), std::logic_error);
}

// The text of the error stop that `f` ends with ("" when it returns).
std::string stop_text(const std::function<void()>& f) {
    // Any other exception passes through and fails the test, so a std::logic_error is not mistaken
    // for an error stop.
    try {
        f();
    } catch (const rt::ErrorStop& e) {
        return e.what();
    }
    return "";
}

// An empty want means that the field must be refused. d is the number of implied decimals, used
// when the field has no point.
struct In {
    const char* field;
    int d;
    std::optional<float> want;
};

TEST(FixedRead, Fields) {
    // "15" with d = 6 is 15 * 10^-6, while a written point overrides d. The blank after "1.5E+1"
    // counts as a zero and makes the exponent 10. An exponent too large is refused, but one too
    // small gives 0.
    const In reals[] = {
        {"         1.5", 6, 1.5f},
        {"          15", 6, 0.000015f},  // implied decimals
        {"  0.1500E+01", 4, 1.5f},
        {"  0.1500D+01", 4, 1.5f},
        {"      1.5+02", 4, 150.0f},
        {"  -.5000E+00", 4, -0.5f},
        {"            ", 4, 0.0f},
        {"  1 5.", 0, 105.0f},    // a blank column inside is a zero
        {"1.5E+1 ", 4, 1.5e10f},  // and so is one after the exponent
        {"  1.5E+99", 4, std::nullopt},
        {"  1.5E-99", 4, 0.0f},
        {"   1,5", 4, std::nullopt},
        {"   inf", 4, std::nullopt},
        {" 0x1p3", 4, std::nullopt},
        {"   1.5E", 4, std::nullopt},
        // A mantissa of up to eight significant digits is converted without its digit string;
        // beyond it, or beyond a power of ten a float holds exactly, the whole way.
        {"0.150000E+01", 6, 1.5f},
        {"  15E+01", 2, 1.5f},  // implied decimals and exponent
        {" 1.5e+01", 4, 15.0f},
        {"  1.5d-1", 4, 0.15f},
        {"0000000012.5", 0, 12.5f},
        {"   -12.  ", 4, -12.0f},  // zeros before and after
        {" 12345", 7, 0.0012345f},
        {"  123456789", 0, 123456792.0f},
        {"0.16777217E+08", 4, 16777216.0f},  // above 2^24: rounded to even by the library
        {"  .5E-10", 0, 0.5e-10f},
        {"  5.E+10", 0, 5e10f},
        {" 1-", 0, std::nullopt},
        {" 1.5E+1.", 4, std::nullopt},
    };
    // The comparison is between optionals, so a refused field must give nothing, not 0. As -0.0
    // equals 0.0 here, the sign of zero needs the signbit() check that follows.
    for (const In& c : reals) EXPECT_EQ(rt::parse_fixed_real(c.field, c.d), c.want) << c.field;
    // A zero keeps its sign, whatever its exponent.
    for (const char* zero : {"-0.000E+00", " -00.0", "-0.0E+99"})
        EXPECT_TRUE(std::signbit(rt::parse_fixed_real(zero, 3).value())) << zero;

    EXPECT_EQ(rt::parse_fixed_int("1 5"), 105);
    EXPECT_EQ(rt::parse_fixed_int(" -7"), -7);
    EXPECT_EQ(rt::parse_fixed_int("   "), 0);
    EXPECT_EQ(rt::parse_fixed_int("2.0"), std::nullopt);
    // Eleven nines do not fit in 32 bits; the field is refused and no wrapped value comes back.
    EXPECT_EQ(rt::parse_fixed_int(" 99999999999"), std::nullopt);
    EXPECT_EQ(rt::parse_fixed_int("  -"), std::nullopt);
}

// Fields of up to ten digits, the point anywhere and exponents around the powers of ten that
// floats hold exactly, read as the C library reads their text (rounded once, ties to even).
TEST(FixedRead, RealsAgreeWithTheLibrary) {
    std::mt19937 rng(15);
    // 10^10 is 2^10 * 9765625, whose odd factor is below 2^24, so it is the last power of ten a
    // float holds exactly; the range of exponents goes beyond it on both sides.
    std::uniform_int_distribution<int> ndigits(1, 10), digit(0, 9), exp10(-14, 14);
    // 16777217 lies halfway between two floats and goes to the even 16777216; 16777219 is the next
    // such tie and goes up to 16777220.
    const char* hard[] = {"16777216",      "16777217",    "16777219",     "33554431",
                          "0.1",           "1E10",        "16777217E-10", "9999999E+10",
                          ".00000001E-10", "3.4028235E38"};
    // With d = 0 no decimals are implied, and these texts hold no blanks, so the field and
    // strtof() read the same number.
    for (const char* text : hard)
        EXPECT_EQ(rt::parse_fixed_real(text, 0), std::strtof(text, nullptr)) << text;
    for (int k = 0; k < 200000; ++k) {
        std::string text;
        const int n = ndigits(rng);
        // The point may stand before each digit or after the last; the last place, at == n, is not
        // reached inside the loop and is added behind it.
        std::uniform_int_distribution<int> point(0, n);
        const int at = point(rng);
        for (int i = 0; i < n; ++i) {
            if (i == at) text += '.';
            text += static_cast<char>('0' + digit(rng));
        }
        if (at == n) text += '.';
        if (k % 2) {
            text += 'E';
            text += std::to_string(exp10(rng));
        }
        EXPECT_EQ(rt::parse_fixed_real(text, 0), std::strtof(text.c_str(), nullptr)) << text;
    }
}

TEST(FixedRead, RecordsOfAFile) {
    auto f = pc::InFile::from_text("IZVOR.AUX", "1201\r\n12\r\n  0.1000E+01 -.2500E+00\r\n");
    // One record per read; a short record is padded with blanks.
    EXPECT_EQ(rt::read_fixed(*f, "(5I1)", 5), (std::vector<Item>{1, 2, 0, 1, 0}));
    // The second record is "12": its third column is padding and reads as 0.
    EXPECT_EQ(rt::read_fixed(*f, "(5I1)", 3), (std::vector<Item>{1, 2, 0}));
    // The second field has only 11 characters in the record; the padding blank becomes a last zero
    // of its exponent, +000, and leaves the value at -0.25.
    EXPECT_EQ(rt::read_fixed(*f, "(2E12.4)", 2), (std::vector<Item>{1.0f, -0.25f}));
    // The three records are used up, so the message names the line after them.
    EXPECT_EQ(stop_text([&] { rt::read_fixed(*f, "(I3)", 1); }), "end of IZVOR.AUX at line 4");

    // Items beyond the descriptors go on with the next record.
    auto w = pc::InFile::from_text("TEZINE.AUX", "  1.0  2.0\n  3.0\n\x1a  9.0\n");
    // The first record supplies two items and the second record the third; its other field is not
    // asked for.
    EXPECT_EQ(rt::read_fixed(*w, "(2F5.1)", 3), (std::vector<Item>{1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(w->next());  // nothing after the Ctrl-Z

    auto bad = pc::InFile::from_text("ADJUST.AUX", "  1\n2.0\n");
    EXPECT_EQ(rt::read_fixed(*bad, "(I3)", 1), (std::vector<Item>{1}));
    EXPECT_EQ(stop_text([&] { rt::read_fixed(*bad, "(I3)", 1); }),
              "line 2 of ADJUST.AUX: not a number");

    // An empty list still reads one record.
    auto empty = pc::InFile::from_text("TEZINE.AUX", "\n  5\n");
    // If this read took no record, the next one would get the empty line and give 0 instead of 5.
    EXPECT_TRUE(rt::read_fixed(*empty, "(10E10.4)", 0).empty());
    EXPECT_EQ(rt::read_fixed(*empty, "(A2,I1)", 2), (std::vector<Item>{std::string("  "), 5}));
}

TEST(FixedRead, WrittenValuesReadBack) {
    // Every float written as E12.4 reads back as the value of its four digits.
    for (float v : {1.0f, 1.5f, -2.25f, 9.99996f, 1.0e-30f, 3.0e38f, 0.1f}) {
        std::string s = rt::fmt_E(v, 12, 4);
        std::optional<float> back = rt::parse_fixed_real(s, 4);
        ASSERT_TRUE(back) << s;
        // The texts are compared, not the floats: 9.99996 is written as 0.1000E+02 and comes back
        // as 10, which must print the same again.
        EXPECT_EQ(rt::fmt_E(*back, 12, 4), s);
    }
}

}  // namespace
