// The edit descriptors: writing under a format and reading fixed columns back.
#include "common/records/format.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/records/errstop.h"

namespace {

using rt::Item;

// One conversion: a label for the failure message, the text produced and the text expected, blanks
// included.
struct Out {
    const char* what;
    std::string got, want;
};

TEST(Format, SingleDescriptors) {
    // Ties go away from zero, judged on the exact value of the float: 0.125 is a true tie and
    // gives 0.13, while 0.145 is stored slightly low and gives 0.14. A carry moves the exponent,
    // so 9.99996 becomes 0.1000E+02. A tight field first gives up the zero before the point and
    // only then turns to asterisks. A value below zero keeps its minus even when it rounds to
    // zero, but negative zero prints without one.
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

TEST(Format, RecordsAndReversion) {
    // Seven items against five descriptors: the format starts again for the last two on a second
    // record.
    const Item five[] = {1.5f, 2.0f, -3.0f, 0.0f, 4.0f, 6.0f, 7.0f};
    rt::Records r = rt::format("(5E12.6)", five);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], "0.150000E+010.200000E+01-.300000E+010.000000E+000.400000E+01");
    EXPECT_EQ(r.lines[1], "0.600000E+010.700000E+01");
    EXPECT_FALSE(r.open);

    // Reversion goes back to the last group, keeping its repeat count.
    const Item row[] = {3, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    r = rt::format("(I2,2(1X,F4.1))", row);
    // I2 and the first pass of the group take 3, 1.0 and 2.0. Each return to the group starts a
    // new record without I2, and output stops at the first descriptor that finds no item, which
    // leaves 5.0 alone on the last line.
    EXPECT_EQ(r.lines, (std::vector<std::string>{" 3  1.0  2.0", "  3.0  4.0", "  5.0"}));

    r = rt::format("(/,' Press ENTER to continue ',\\)");
    // The slash ends an empty first record, and the backslash keeps the second one open for an
    // answer on the same line.
    EXPECT_EQ(r.lines, (std::vector<std::string>{"", " Press ENTER to continue "}));
    EXPECT_TRUE(r.open);
    // One slash separates two records, both empty here.
    EXPECT_EQ(rt::format("(/)").lines, (std::vector<std::string>{"", ""}));

    const Item flow[] = {12, 3};
    // A doubled quote inside a literal stands for one quote.
    EXPECT_EQ(rt::format("(' it''s at',2I3,' now')", flow).lines[0], " it's at 12  3 now");

    const Item wide[] = {100, 5};
    r = rt::format("(2I2)", wide);
    // A number too wide fills its own field with asterisks and the rest of the record goes on.
    // format() only reports this in the overflow flag; format_checked() turns it into an error
    // stop.
    EXPECT_EQ(r.lines[0], "** 5");
    EXPECT_TRUE(r.overflow);
    EXPECT_THROW(rt::format_checked("(2I2)", wide, "CRTEZ.AUX"), rt::ErrorStop);
}

// In order: a width without decimals, a missing closing parenthesis, an integer item under a real
// descriptor, and an item for a format with no descriptor to take it, where going back to the
// start could never use it up.
TEST(Format, MalformedFormatsAndWrongItems) {
    const Item one[] = {1};
    EXPECT_THROW(rt::format("(E12)", one), std::logic_error);
    EXPECT_THROW(rt::format("(I3", one), std::logic_error);
    EXPECT_THROW(rt::format("(F8.2)", one), std::logic_error);
    EXPECT_THROW(rt::format("('no data')", one), std::logic_error);
}

// The text of the error stop that `f` ends with ("" when it returns).
std::string stop_text(const std::function<void()>& f) {
    // Only ErrorStop is turned into text; an exception of another type passes through and fails
    // the test.
    try {
        f();
    } catch (const rt::ErrorStop& e) {
        return e.what();
    }
    return "";
}

// A field, the number of decimals that applies when it has no point, and the value expected, or
// nothing where the field must be refused.
struct In {
    const char* field;
    int d;
    std::optional<float> want;
};

// With d = 6, "15" without a point is 15 * 10^-6, whereas a written point overrides d. The
// exponent may begin with D or with a bare sign, so "1.5+02" is 150. A blank field is zero, too
// large a value is refused, and too small a value becomes zero.
TEST(FixedRead, Fields) {
    const In reals[] = {
        {"         1.5", 6, 1.5f},      {"          15", 6, 0.000015f},  // implied decimals
        {"  0.1500E+01", 4, 1.5f},      {"  0.1500D+01", 4, 1.5f},
        {"      1.5+02", 4, 150.0f},    {"  -.5000E+00", 4, -0.5f},
        {"            ", 4, 0.0f},      {"  1 5.", 0, 105.0f},  // a blank column inside is a zero
        {"1.5E+1 ", 4, 1.5e10f},                                // and so is one after the exponent
        {"  1.5E+99", 4, std::nullopt}, {"  1.5E-99", 4, 0.0f},
        {"   1,5", 4, std::nullopt},    {"   inf", 4, std::nullopt},
        {" 0x1p3", 4, std::nullopt},    {"   1.5E", 4, std::nullopt},
    };
    for (const In& c : reals) EXPECT_EQ(rt::parse_fixed_real(c.field, c.d), c.want) << c.field;

    // The inner blank counts as a zero here too, and a blank field is 0. A point, a value beyond
    // the 32-bit range or a lone sign is refused.
    EXPECT_EQ(rt::parse_fixed_int("1 5"), 105);
    EXPECT_EQ(rt::parse_fixed_int(" -7"), -7);
    EXPECT_EQ(rt::parse_fixed_int("   "), 0);
    EXPECT_EQ(rt::parse_fixed_int("2.0"), std::nullopt);
    EXPECT_EQ(rt::parse_fixed_int(" 99999999999"), std::nullopt);
    EXPECT_EQ(rt::parse_fixed_int("  -"), std::nullopt);
}

TEST(FixedRead, RecordsOfAFile) {
    auto f = pc::InFile::from_text("IZVOR.AUX", "1201\r\n12\r\n  0.1000E+01 -.2500E+00\r\n");
    // One record per read; a short record is padded with blanks.
    EXPECT_EQ(rt::read_fixed(*f, "(5I1)", 5), (std::vector<Item>{1, 2, 0, 1, 0}));
    // The record "12" has only two columns, so the third item comes from the padding and is 0.
    EXPECT_EQ(rt::read_fixed(*f, "(5I1)", 3), (std::vector<Item>{1, 2, 0}));
    EXPECT_EQ(rt::read_fixed(*f, "(2E12.4)", 2), (std::vector<Item>{1.0f, -0.25f}));
    EXPECT_EQ(stop_text([&] { rt::read_fixed(*f, "(I3)", 1); }), "end of IZVOR.AUX at line 4");

    // Items beyond the descriptors go on with the next record.
    auto w = pc::InFile::from_text("TEZINE.AUX", "  1.0  2.0\n  3.0\n\x1a  9.0\n");
    // The third value has no descriptor left in the first record, so the format starts again on
    // the next one.
    EXPECT_EQ(rt::read_fixed(*w, "(2F5.1)", 3), (std::vector<Item>{1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(w->next());  // nothing after the Ctrl-Z

    auto bad = pc::InFile::from_text("ADJUST.AUX", "  1\n2.0\n");
    EXPECT_EQ(rt::read_fixed(*bad, "(I3)", 1), (std::vector<Item>{1}));
    // The error names the record just read, and a point is refused under I3 even when the value is
    // whole.
    EXPECT_EQ(stop_text([&] { rt::read_fixed(*bad, "(I3)", 1); }),
              "line 2 of ADJUST.AUX: not a number");

    // An empty list still reads one record.
    auto empty = pc::InFile::from_text("TEZINE.AUX", "\n  5\n");
    EXPECT_TRUE(rt::read_fixed(*empty, "(10E10.4)", 0).empty());
    // The read of no items used up the empty first line, so this one gets "  5": two blanks for A2
    // and the digit for I1.
    EXPECT_EQ(rt::read_fixed(*empty, "(A2,I1)", 2), (std::vector<Item>{std::string("  "), 5}));
}

TEST(FixedRead, WrittenValuesReadBack) {
    // Every float written as E12.4 reads back as the value of its four digits.
    for (float v : {1.0f, 1.5f, -2.25f, 9.99996f, 1.0e-30f, 3.0e38f, 0.1f}) {
        // The texts are compared, not the floats, because the first write may round: 9.99996 is
        // written as 0.1000E+02 and reads back as 10. The values near both ends of the float range
        // test the exponent.
        std::string s = rt::fmt_E(v, 12, 4);
        std::optional<float> back = rt::parse_fixed_real(s, 4);
        ASSERT_TRUE(back) << s;
        EXPECT_EQ(rt::fmt_E(*back, 12, 4), s);
    }
}

}  // namespace
