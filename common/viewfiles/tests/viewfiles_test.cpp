/*
 * Runs the scanner and the readers built for drawing, border, position and label files on short
 * texts held in memory. Several cases are read with both kinds of line end and must give the same
 * result. Much of the rest fixes where a read stops: records before the first one that does not
 * scan are kept, and nothing after it is returned.
 */
#include "common/viewfiles/viewfiles.h"

#include <gtest/gtest.h>

#include "common/viewfiles/scan.h"
#include "testing/runtest.h"

namespace viewfiles {
namespace {

std::unique_ptr<pc::InFile> file(const std::string& text) {
    return pc::InFile::from_text("TEST.AUX", text);
}

TEST(Scan, NumbersAcrossLinesAndTheirEnds) {
    auto f = file("  12 -3.5e1\n+7 .25 1e 8\n");
    Scan s(*f);
    EXPECT_EQ(s.integer(), 12);
    EXPECT_EQ(s.real(), -35.0);
    EXPECT_EQ(s.integer(), 7);
    EXPECT_EQ(s.real(), 0.25);
    EXPECT_EQ(s.real(), 1.0);  // an exponent without digits is not taken
    // The "e" left by the call before is no number, so this one takes nothing and line() still
    // finds "e 8".
    EXPECT_EQ(s.real(), std::nullopt);
    EXPECT_EQ(s.line(), "e 8");
    EXPECT_TRUE(s.at_end());
}

TEST(Scan, NonNumbersAreRefusedAndLeftInPlace) {
    for (const char* text : {"abc", "inf", "nan", "0x1p3", "-", ".", "1e999"}) {
        auto f = file(text);
        Scan s(*f);
        const auto r = s.real();
        // The zero before the x is a number by itself, so this text succeeds where the others are
        // refused.
        if (std::string(text) == "0x1p3") {
            EXPECT_EQ(r, 0.0) << "the scan stops before the x";
            EXPECT_EQ(s.line(), "x1p3");
        } else {
            EXPECT_EQ(r, std::nullopt) << text;
        }
    }
}

TEST(ReadHead, TitleTrimmedAndExtentInFreeFormat) {
    for (const std::string lf :
         {"   A bay   \n   0.00   0.00  10.00   4.00\n", "A bay\n0 0\n10 4\n"}) {
        // The expected values are the same with CR LF, so no carriage return may reach the title.
        for (const std::string& text : {lf, bktest::crlf(lf)}) {
            auto f = file(text);
            const DrawingHead h = read_head(*f);
            EXPECT_EQ(h.title, "A bay");
            ASSERT_TRUE(h.extent);
            // The four numbers come as left, bottom, right, top.
            EXPECT_EQ(h.extent->left, 0);
            EXPECT_EQ(h.extent->right, 10);
            EXPECT_EQ(h.extent->top, 4);
        }
    }
    auto blanks = file("        \n 0 0 1\n");
    const DrawingHead h = read_head(*blanks);
    EXPECT_EQ(h.title, "");
    EXPECT_FALSE(h.extent) << "three numbers are no extent";
}

TEST(ReadHead, ALongTitleLineIsTakenWholeSoTheExtentFollowsIt) {
    auto f = file(std::string(100, 'T') + " 5 5 5 5\n 0 0 10 4\n");
    const DrawingHead h = read_head(*f);
    // The title is cut to 81 characters, but the whole line is used up. Otherwise the remaining
    // letters would stand where the extent is expected.
    EXPECT_EQ(h.title, std::string(81, 'T'));
    ASSERT_TRUE(h.extent);
    EXPECT_EQ(h.extent->right, 10);
}

TEST(ReadSegments, HeaderLinesSkippedAndTheReadEndsAtARecordThatDoesNotScan) {
    const std::string lf =
        " title\n   0.00   0.00  10.00   4.00\n"
        "   2.00   0.00   2.00   2.00 1\n   2.00   2.00\n   2.00   4.00 1\n"
        "   1.00   1.00   x      1.00 2\n   5.00   5.00   5.00   5.00 3\n";
    for (const std::string& text : {lf, bktest::crlf(lf)}) {
        auto f = file(text);
        const auto s = read_segments(*f);
        // The first record fills one line and the second runs over two. The third fails at the x,
        // so the complete record behind it is not read either.
        ASSERT_EQ(s.size(), 2u) << "a record may run over two lines; the letter ends the read";
        EXPECT_EQ(s[1].y1, 2.0);
        EXPECT_EQ(s[1].y2, 4.0);
        EXPECT_EQ(s[1].code, 1);
    }
}

TEST(ReadBorder, FromTheFirstLine) {
    auto f = file("   0.50   3.00   1.50   3.00 0\n 1 2 3 4 7\n 9 9 9\n");
    const auto s = read_border(*f);
    // There are no header lines to skip here, and the last line has three of the five numbers, so
    // it gives no segment.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].x2, 1.5);
    EXPECT_EQ(s[1].code, 7);
}

TEST(ReadPositions, FirstLineSkippedAnyNumberOfPairsToALine) {
    auto f = file("1 2 3 4 stations\n 6.0 1.0 2 3\n 4\n 5\n 7\n");
    const auto p = read_positions(*f);
    // The numbers on the title line do not count. The rest pair up across lines as (6, 1), (2, 3)
    // and (4, 5), and the single 7 is dropped.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].x, 2);
    EXPECT_EQ(p[2].y, 5);
}

TEST(ReadTextLabels, TextToTheLineEndWithoutCrAndNoEmptyLabels) {
    const std::string lf = " 6.5 3.5 Bay  \n 1.0 1.0\n 9.0 0.5   Mouth\n\n 2 2 " +
                           std::string(90, 'L') + "\n 3 3 x\nnot a label\n 4 4 y\n";
    for (const std::string& text : {lf, bktest::crlf(lf)}) {
        auto f = file(text);
        const auto l = read_text_labels(*f);
        // The labels are Bay, Mouth, the long one and x. The line "not a label" has no coordinates
        // and ends the read, so y is not reached.
        ASSERT_EQ(l.size(), 4u);
        // Blanks before the text are skipped, those behind it are kept.
        EXPECT_EQ(l[0].text, "Bay  ");
        EXPECT_EQ(l[1].x, 9.0);
        EXPECT_EQ(l[1].text, "Mouth") << "a line with no text is no label";
        EXPECT_EQ(l[2].text, std::string(80, 'L'));
        EXPECT_EQ(l[3].text, "x") << "the rest of a long line is passed over";
    }
}

}  // namespace
}  // namespace viewfiles
