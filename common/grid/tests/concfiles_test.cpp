/*
 * Feeds the exchange-file readers short texts held in memory and compares the values, or the error
 * stop's message, with what each layout demands. The helpers build the text: one wraps it as a
 * named file, one lays out fixed-width records, and one turns an error stop into a string. Checks
 * that a source is at its end show that a reader took exactly its own records. Only the isoline
 * round trip touches the disk, in a temporary directory of its own.
 */
#include "common/grid/concfiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/records/errstop.h"

namespace {

std::unique_ptr<pc::InFile> text(const char* name, std::string t) {
    // The name given here is the one the error stops quote, so the expected messages depend on it.
    return pc::InFile::from_text(name, std::move(t));
}

// A record of right-aligned fields of width w.
std::string fields(int w, std::initializer_list<std::string> items) {
    std::string r;
    // An item must not be longer than w: the subtraction is unsigned and would wrap to a huge
    // padding count.
    for (const std::string& it : items) r += std::string(w - it.size(), ' ') + it;
    return r + "\r\n";
}

// The text of the error stop that `f` ends with, or "" when it ends normally.
template <class F>
std::string stop_of(F f) {
    try {
        f();
    } catch (const rt::ErrorStop& e) {
        // Only error stops are caught; another exception passes through and fails the test.
        return e.what();
    }
    return "";
}

TEST(FieldFile, HeaderAndRowsWithImpliedDecimals) {
    // NY = 6: each row takes two records, the second holding one value.
    auto src =
        text("REZUL0.AUX", " 0.10000E+00 0.15000E+01 0.0 3\r\n" +
                               fields(12, {"0.15000E+01", "1.5", "15", "-0.25000E-01", "1.5E+01"}) +
                               fields(12, {"0.20000E+01"}) + std::string(60, ' ') + "\r\n" +
                               fields(12, {"7"}));
    conc::FieldHeader h = conc::read_field_header(*src, true);
    EXPECT_FLOAT_EQ(h.cmin, 0.1f);
    EXPECT_FLOAT_EQ(h.cmax, 1.5f);
    EXPECT_EQ(h.kcomp, 3);
    std::vector<float> c = conc::read_field_rows(*src, 2, 6);
    // A field without a decimal point takes its last six digits as the fraction, so "15" is
    // 0.000015 and "7" is 0.000007, while a written point overrides this. The record of 60 blanks
    // gives the five zeros that open row 2.
    const std::vector<float> want{1.5f, 1.5f, 0.000015f, -0.025f, 15.0f, 2.0f,
                                  0,    0,    0,         0,       0,     0.000007f};
    ASSERT_EQ(c.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) EXPECT_FLOAT_EQ(c[k], want[k]) << k;
    // Two rows of six values use four records, so nothing may be left.
    EXPECT_TRUE(src->at_end());

    auto total = text("REZUL.AUX", " 0.1 0.2 0.3 0\r\n");
    // The fourth number on the line is 0, yet KCOMP stays -1: without the component flag it is not
    // taken.
    EXPECT_EQ(conc::read_field_header(*total, false).kcomp, -1);
}

TEST(FieldFile, ShortOrDamagedIsAnErrorStopNamingTheFile) {
    EXPECT_EQ(
        stop_of([] {
            auto src = text("REZUL.AUX", fields(12, {"0.1E+01", "0.2E+01"}) + fields(12, {"0.3"}));
            conc::read_field_rows(*src, 3, 2);
        }),
        "end of REZUL.AUX at line 3");
    EXPECT_NE(stop_of([] {
                  auto src = text("REZUL.AUX", fields(12, {"0.1E+01", "x.2E+01"}));
                  conc::read_field_rows(*src, 1, 2);
              }).find("line 1 of REZUL.AUX"),
              std::string::npos);
    EXPECT_NE(stop_of([] {
                  auto src = text("REZUL.AUX", "0.1 0.2\r\n");
                  conc::read_field_header(*src, false);
              }).find("REZUL.AUX"),
              std::string::npos);
    // The text is empty, so getting the limits message instead of an end-of-file one shows that
    // the size is tested before any row is read.
    EXPECT_NE(stop_of([] {
                  auto src = text("REZUL.AUX", "");
                  conc::read_field_rows(*src, 81, 81);
              }).find("beyond the limits"),
              std::string::npos);
}

TEST(WeightFile, CountsAndTheRecordOfAnEmptyList) {
    auto none = text("TEZINE.AUX", " 0 0 2.5\r\n\r\n");
    conc::Weights w = conc::read_weights(*none);
    EXPECT_EQ(w.nq, 0);
    EXPECT_FLOAT_EQ(w.cb, 2.5f);
    EXPECT_TRUE(w.w.empty());
    EXPECT_TRUE(none->at_end());
    EXPECT_FALSE(w.scales(1));
    EXPECT_FLOAT_EQ(w.scale(1, 7.0f), 7.0f);

    auto two = text("TEZINE.AUX", " 2 0 1.0\r\n" + fields(10, {"0.5000", "0.0000"}));
    w = conc::read_weights(*two);
    ASSERT_EQ(w.w, (std::vector<float>{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(w.scale(1, 3.0f), 2.0f);  // (3 - 1)*0.5 + 1
    // A zero weight collapses any value to CB: (3 - 1)*0 + 1 = 1.
    EXPECT_FLOAT_EQ(w.scale(2, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(w.scale(0, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(w.scale(3, 3.0f), 3.0f);

    EXPECT_EQ(stop_of([] {
                  auto src = text("TEZINE.AUX", " 21 0 1.0\r\n\r\n");
                  conc::read_weights(*src);
              }),
              "line 1 of TEZINE.AUX: 21 weights, at most 20");
    // Only the fact of a stop is required for a negative count, not its wording.
    EXPECT_NE(stop_of([] {
                  auto src = text("TEZINE.AUX", " -1 0 1.0\r\n\r\n");
                  conc::read_weights(*src);
              }),
              "");
    EXPECT_EQ(stop_of([] {
                  auto src = text("TEZINE.AUX", " 0 0 1.0\r\n");
                  conc::read_weights(*src);
              }),
              "end of TEZINE.AUX at line 2");
}

TEST(GridFile, HeadCountsAndCodes) {
    auto src = text("IZVOR.AUX",
                    "   3   4   0   0.0   2.0   0.0\r\n"
                    "   2  11  12\r\n"
                    "0120\r\n"
                    "1 21xyz\r\n"
                    "12\r\n");
    conc::GridHead g = conc::read_grid_head(*src);
    EXPECT_EQ(g.nx, 3);
    EXPECT_EQ(g.ny, 4);
    EXPECT_EQ(g.line1, "   3   4   0   0.0   2.0   0.0");
    EXPECT_EQ(g.line2, "   2  11  12");
    // A blank column and a short record read as 0; columns beyond NY are not read.
    EXPECT_EQ(conc::read_knot_codes(*src, g.nx, g.ny),
              (std::vector<int32_t>{0, 1, 2, 0, 1, 0, 2, 1, 1, 2, 0, 0}));

    struct Bad {
        const char* text;
        const char* stop;
    };
    // Each text breaks one rule; 101 x 50 has an allowed NY but 5050 knots. Neither a missing NY
    // nor a missing third integer may be taken from the following line.
    const Bad bad[] = {
        {" 3 81 0 0.0 2.0 0.0\r\n 0\r\n", "beyond the limits"},
        {" 101 50 0 0.0 2.0 0.0\r\n 0\r\n", "beyond the limits"},
        {" 0 4 0 0.0 2.0 0.0\r\n 0\r\n", "beyond the limits"},
        {" 3\r\n 4 0\r\n", "line 1 of IZVOR.AUX: not NX and NY"},
        {" 3 4 0 0.0 2.0 0.0\r\n 10001\r\n", "line 2 of IZVOR.AUX: count 10001 outside 0..10000"},
        {" 3 4 0 0.0 2.0 0.0\r\n 3 1 2\r\n 4\r\n", "line 2 of IZVOR.AUX: not 3 integers"},
        {" 3 4 0 0.0 2.0 0.0\r\n", "end of IZVOR.AUX at line 2"},
    };
    for (const Bad& b : bad) {
        std::string got = stop_of([&] {
            auto s = text("IZVOR.AUX", b.text);
            conc::read_grid_head(*s);
        });
        EXPECT_NE(got.find(b.stop), std::string::npos) << b.text << " gave: " << got;
    }
    // What follows NX and NY on line 1 is not read.
    EXPECT_EQ(stop_of([] {
                  auto s = text("IZVOR.AUX", " 3 4 x\r\n 0\r\n");
                  conc::read_grid_head(*s);
              }),
              "");
    EXPECT_EQ(stop_of([] {
                  auto s = text("IZVOR.AUX", "0120\r\n");
                  conc::read_knot_codes(*s, 2, 4);
              }),
              "end of IZVOR.AUX at line 2");
}

TEST(ExcludedPoints, StopAtABadRecordKeepTheFirstMaxDropOffGrid) {
    // Extra text after two integers is accepted and a comma separates as well as a blank. The
    // record "x y" ends the reading, so (3,3) is never reached.
    const char* file = " 2 3\r\n 9 1 extra\r\n 1,1\r\n 4 9\r\n x y\r\n 3 3\r\n";
    auto src = text("OPIER.AUX", file);
    EXPECT_EQ(conc::read_excluded(*src, 1000, 5, 5),
              (std::vector<conc::Point>{{2, 3}, {1, 1}}));  // (9,1) and (4,9) are off the grid
    auto first = text("OPIER.AUX", file);
    // The two places go to (2,3) and (9,1); the second is then dropped as off the grid, and (1,1)
    // is not read to replace it.
    EXPECT_EQ(conc::read_excluded(*first, 2, 5, 5), (std::vector<conc::Point>{{2, 3}}));
    auto empty = text("OPIER.AUX", "");
    EXPECT_TRUE(conc::read_excluded(*empty, 1000, 5, 5).empty());
}

TEST(SmallFiles, LegendColoursAndIsolineValues) {
    // The empty line counts as a legend line and becomes 20 blanks, and the fourth line is left
    // unread.
    auto legend = text("LEGEND.AUX", "salinity increase (ppt) x\r\n\r\nBay\r\nmore\r\n");
    EXPECT_EQ(conc::read_legend(*legend, 3, 20),
              (std::vector<std::string>{"salinity increase (p", std::string(20, ' '),
                                        "Bay" + std::string(17, ' ')}));
    EXPECT_EQ(stop_of([] {
                  auto s = text("LEGEND.AUX", "a\r\nb\r\n");
                  conc::read_legend(*s, 3, 78);
              }),
              "end of LEGEND.AUX at line 3");

    auto colours = text("INDCOL.DAT", " 1 14 3 1 12\r\n");
    conc::Colours c = conc::read_colours(*colours);
    EXPECT_EQ(c.ibk, 1);
    EXPECT_EQ(c.itx, 14);
}

TEST(SmallFiles, IsolineValuesRoundTripToFourDigits) {
    std::string dir = ::testing::TempDir() + "concfilesXXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    std::string here = std::filesystem::current_path();
    // The file is opened by bare name, so the working directory decides where it lands; it is
    // restored before the directory is removed.
    std::filesystem::current_path(dir);
    auto out = pc::OutFile::replace("POINT.AUX");
    conc::write_isovalues(*out, {1.23456f, -0.5f, 100.0f});
    ASSERT_TRUE(out->close());
    auto in = pc::InFile::open("POINT.AUX");
    ASSERT_TRUE(in);
    EXPECT_EQ(*in->next(), "  0.1235E+01");
    EXPECT_EQ(*in->next(), " -0.5000E+00");
    // Two lines have already been taken, so reading all three values needs a fresh start.
    in->rewind();
    // Four digits survive the file, so 1.23456 was stored as 0.1235E+01 and returns as 1.235.
    EXPECT_EQ(conc::read_isovalues(*in, 3), (std::vector<float>{1.235f, -0.5f, 100.0f}));
    std::filesystem::current_path(here);
    std::filesystem::remove_all(dir);

    // One value is taken per record, so 9.0 is ignored, and the blank line is skipped without
    // ending the list.
    auto list = text("POINT.AUX", "  0.1E+01\r\n 2.0 9.0\r\n\r\n 3.0\r\n");
    EXPECT_EQ(conc::read_isovalues_list(*list, 9), (std::vector<float>{1.0f, 2.0f, 3.0f}));
    auto few = text("POINT.AUX", " 1.0\r\n 2.0\r\n 3.0\r\n");
    EXPECT_EQ(conc::read_isovalues_list(*few, 2), (std::vector<float>{1.0f, 2.0f}));
    // Unlike the excluded point list, a record that is not a number does not quietly end the
    // reading here.
    auto bad = text("POINT.AUX", " 1.0\r\n two\r\n 3.0\r\n");
    EXPECT_THROW(conc::read_isovalues_list(*bad, 9), rt::ErrorStop);
}

}  // namespace
