// List-directed input: tokens, records and the ends of a read.
#include "common/records/listread.h"

#include <gtest/gtest.h>

#include "common/records/errstop.h"

namespace {

using rt::Item;

TEST(ListRead, Tokens) {
    // One token given to both parsers; nothing in a field means that parser must refuse it.
    struct Case {
        const char* token;
        std::optional<float> real;
        std::optional<int32_t> integer;
    };
    // The integer parser takes a sign and digits only, so "2.0" and "1e3" are real but not
    // integer. 2147483648 is one above the largest int32_t and passes only as a real. Hexadecimal,
    // infinity and an exponent without digits fail in both.
    const Case cases[] = {
        {"1e3", 1000.0f, std::nullopt},
        {"1.5E-2", 0.015f, std::nullopt},
        {"-.5", -0.5f, std::nullopt},
        {"+3", 3.0f, 3},
        {"-12", -12.0f, -12},
        {"1.5D+01", 15.0f, std::nullopt},
        {"5.", 5.0f, std::nullopt},
        {"2.0", 2.0f, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"0x1p3", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"2147483648", 2147483648.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::parse_list_real(c.token), c.real) << c.token;
        EXPECT_EQ(rt::parse_list_int(c.token), c.integer) << c.token;
    }
}

TEST(ListRead, ReadsOverRecordsAndSkipsTheRest) {
    auto f = pc::InFile::from_text("IZVOR.AUX", "  3  4\r\n\r\n 0 1.5, 2.5 7 8\r\n9\r\n");
    // Runs over the end of line 1 and the empty line 2, drops "7 8" of line 3.
    EXPECT_EQ(rt::read_list(*f, "iiirr"), (std::vector<Item>{3, 4, 0, 1.5f, 2.5f}));
    EXPECT_EQ(rt::read_list(*f, "r"), (std::vector<Item>{9.0f}));
    // At the end of the file try_read_list() gives nothing, where read_list() would stop with an
    // error.
    EXPECT_EQ(rt::try_read_list(*f, "i"), std::nullopt);

    auto rep = pc::InFile::from_text("OPIER.AUX", "2*1.5 3\n");
    // "2*1.5" is a repeat count and a value, and it supplies both reals.
    EXPECT_EQ(rt::read_list(*rep, "rri"), (std::vector<Item>{1.5f, 1.5f, 3}));
}

TEST(ListRead, ErrorStops) {
    struct Case {
        const char* text;
        const char* kinds;
        const char* what;
    };
    // An end of file is reported at the line after the last one read. The Ctrl-Z ends the third
    // text inside its line, so the 7 does not count and the third integer is missing. A repeat
    // count of zero is refused.
    const Case cases[] = {
        {"1 2\n", "iii", "end of INDCOL.DAT at line 2"},
        {"1\n2.0\n", "ii", "line 2 of INDCOL.DAT: not an integer"},
        {"1 x\n", "ii", "line 1 of INDCOL.DAT: not a number"},
        {"1,5\x1a 7\n", "iii", "end of INDCOL.DAT at line 2"},
        {"0*3\n", "i", "line 1 of INDCOL.DAT: not a number"},
    };
    for (const Case& c : cases) {
        auto f = pc::InFile::from_text("INDCOL.DAT", c.text);
        try {
            rt::read_list(*f, c.kinds);
            // Reached only when the read returns although it should have stopped.
            ADD_FAILURE() << c.text;
        } catch (const rt::ErrorStop& e) {
            EXPECT_STREQ(e.what(), c.what) << c.text;
        }
        // The same text is read again from its start: try_read_list() gives nothing for a bad
        // token as well as for an early end.
        f->rewind();
        EXPECT_EQ(rt::try_read_list(*f, c.kinds), std::nullopt) << c.text;
    }
}

}  // namespace
