// The printed page of the fixture: the bytes sent to the printer and the dots they carry.
#include <gtest/gtest.h>

#include "common/frame/canvas.h"
#include "isoview/tests/fixture.h"

namespace isotest {
namespace {

using viewtest::Page;
using viewtest::parse;
using viewtest::qx;
using viewtest::qy;

void expect_digit(const Page& p, int x, int y, char digit) {
    const uint8_t* rows = frame::prnglyph(digit);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(p.dot(x + c, y + r), bool(rows[r] & (0x80 >> c)))
                << digit << " at " << x + c << "," << y + r;
}

TEST(Print, ThePageOfTheFixture) {
    const View v = run(fixture(), "key P\nkey C\nkey N\n", {"-p"}, false,
                       {{"BASINKIT_PRINTER", "printer.out"}});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    Page p;
    ASSERT_TRUE(parse(v.result.files.at("printer.out"), p));
    // Reset, 10 cpi, band spacing; the title right-aligned in (11 * 12 + 2 + 911) / 24 = 43.
    EXPECT_EQ(p.head, "\x1b@\x1bP\x1b\x33\x18" + std::string(32, ' ') + "Fixture bay\n");
    for (const std::string& r : p.records) {
        EXPECT_EQ(r.substr(0, 4), std::string("\x1bL\x92\x03", 4));
        EXPECT_EQ(r.back(), '\n');
    }
    EXPECT_EQ(p.tail, "\x1b\x32");

    // The frame one dot outside the picture.
    for (auto [x, y] : {std::pair{0, 0}, {913, 0}, {0, 382}, {913, 382}, {456, 0}, {0, 200}})
        EXPECT_TRUE(p.dot(x, y)) << x << "," << y;
    EXPECT_FALSE(p.dot(1, 1));
    // Isoline 1 from (2, 0) to (2, 4), the outline along y = 0, the excluded outline, the
    // natural border, the point with its ellipse.
    for (int y = qy(4); y <= qy(0); ++y) ASSERT_TRUE(p.dot(qx(2), y)) << y;
    EXPECT_FALSE(p.dot(qx(2), qy(4) - 1));
    EXPECT_TRUE(p.dot(qx(6), qy(0)));
    EXPECT_TRUE(p.dot(qx(4), qy(1.5)));
    EXPECT_TRUE(p.dot(qx(1), qy(3)));
    EXPECT_TRUE(p.dot(qx(6), qy(1)));
    EXPECT_TRUE(p.dot(qx(6) + 5, qy(1)));
    EXPECT_TRUE(p.dot(qx(6), qy(1) + 3));
    // The isoline numbers, half a glyph left of and above their positions; no text labels
    // and no legend on paper.
    expect_digit(p, qx(1.5) - 4, qy(1.5) - 4, '1');
    expect_digit(p, qx(7.5) - 4, qy(2.5) - 4, '3');
    for (int x = qx(6.5); x < qx(6.5) + 24; ++x)
        for (int y = qy(3.5); y < qy(3.5) + 8; ++y) ASSERT_FALSE(p.dot(x, y)) << x << "," << y;
}

TEST(Print, TheNarrowedWindowWithoutTheNumericBorder) {
    // The dialog: Min X kept, Max X 5, Min Y kept, natural border kept, numeric border off,
    // points kept, confirmed.
    const View v = run(fixture(),
                       "key B\nkey Enter\ntext 5\nkey Enter Enter Enter N Enter y\n"
                       "snapshot s\nkey P\nkey C\nkey N\n",
                       {"-p"}, false, {{"BASINKIT_PRINTER", "printer.out"}});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    EXPECT_TRUE(lit(fb, sx(2, 0, 5), sy(2, 0, 5)));
    EXPECT_FALSE(lit(fb, sx(1, 0, 5), sy(0, 0, 5))) << "no outline";
    Page p;
    ASSERT_TRUE(parse(v.result.files.at("printer.out"), p));
    for (int y = qy(4, 5); y <= qy(0, 5); ++y) ASSERT_TRUE(p.dot(qx(2, 0, 5), y)) << y;
    EXPECT_FALSE(p.dot(qx(1, 0, 5), qy(0, 5))) << "no outline";
    EXPECT_TRUE(p.dot(qx(1, 0, 5), qy(3, 5))) << "the natural border";
    expect_digit(p, qx(1.5, 0, 5) - 4, qy(1.5, 5) - 4, '1');
}

TEST(Print, WithoutPrinterTheStatusLineSaysSoAndTheKeyIsTheNextCommand) {
    const View v = run(fixture(), "key P\nsnapshot s\nkey C\nkey N\n", {"-p"});
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_TRUE(
        has_text(v.snap("s"), xview + (xscreen - 17 * 8) / 2, ydown + 4 + 1, "Printer not ready"));
}

}  // namespace
}  // namespace isotest
