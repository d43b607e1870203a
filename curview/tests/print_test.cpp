// The printed page of the fixture: the bytes sent to the printer, the dots of the picture and
// the printed scale bar after the page.
#include <gtest/gtest.h>

#include "common/frame/canvas.h"
#include "curview/tests/fixture.h"

namespace curtest {
namespace {

using viewtest::Page;
using viewtest::parse;
using viewtest::qx;
using viewtest::qy;

View print(const bktest::Files& files, const std::string& before = "") {
    return run(files, before + "key P\nsnapshot after\nkey C\nkey N N\n", {}, false,
               {{"BASINKIT_PRINTER", "printer.out"}});
}

TEST(Print, ThePageAndThePrintedScaleBar) {
    const View v = print(fixture());
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    Page p;
    ASSERT_TRUE(parse(v.result.files.at("printer.out"), p));
    // Reset, 10 cpi, band spacing; the title right-aligned in (16 * 12 + 2 + 911) / 24 = 46.
    EXPECT_EQ(p.head, "\x1b@\x1bP\x1b\x33\x18" + std::string(30, ' ') + "Fixture currents\n");
    for (const std::string& r : p.records) {
        EXPECT_EQ(r.substr(0, 4), std::string("\x1bL\x92\x03", 4));
        EXPECT_EQ(r.back(), '\n');
    }
    // After the page: the bar of a vector of 91.1 dots, 91 dots long for 9.99 cm/s, at the
    // picture's left edge (1 / 2 = 0 sixtieths), on the fifth pin; then a line feed.
    const std::string bar = std::string("\x1b$\0\0", 4) +
                            " 9.99 CM/S: " + std::string("\x1bL\x5b\0", 4) +
                            std::string(91, '\x08') + "\n";
    EXPECT_EQ(p.tail, "\x1b\x32" + bar);
    // Decoded, the bit image is one row of dots, the fifth from the top, 91 dots long.
    const size_t image = p.tail.find("\x1bL") + 4;
    std::vector<int> rows(8, 0);
    for (size_t c = image; c < image + 91 && c < p.tail.size(); ++c)
        for (int pin = 0; pin < 8; ++pin) rows[pin] += (p.tail[c] & (0x80 >> pin)) != 0;
    EXPECT_EQ(rows, (std::vector<int>{0, 0, 0, 0, 91, 0, 0, 0}));

    // The frame; the vector from (2, 1) to (2, 2) with its dot; the one from (5, 2) to
    // (5.5, 2); the numeric and natural border; the station's ellipse of 5 by 3.
    for (auto [x, y] : {std::pair{0, 0}, {913, 0}, {0, 382}, {913, 382}}) EXPECT_TRUE(p.dot(x, y));
    for (int y = qy(2); y <= qy(1); ++y) ASSERT_TRUE(p.dot(qx(2), y)) << y;
    EXPECT_FALSE(p.dot(qx(2), qy(2) - 1));
    EXPECT_TRUE(p.dot(qx(2) + 1, qy(1)));
    for (int x = qx(5); x <= qx(5.5); ++x) ASSERT_TRUE(p.dot(x, qy(2))) << x;
    EXPECT_FALSE(p.dot(qx(5.5) + 1, qy(2)));
    EXPECT_TRUE(p.dot(qx(8), qy(0)));
    EXPECT_TRUE(p.dot(qx(1), qy(3)));
    EXPECT_TRUE(p.dot(qx(7) + 5, qy(1)));
    EXPECT_TRUE(p.dot(qx(7), qy(1) + 3));
    EXPECT_FALSE(p.dot(qx(7), qy(1)));
    // No labels on paper.
    for (int x = qx(6.5); x < qx(6.5) + 24; ++x)
        for (int y = qy(3.5); y < qy(3.5) + 8; ++y) ASSERT_FALSE(p.dot(x, y)) << x << "," << y;

    // The screen's scale bar stayed while the status strip said what it did.
    const pc::Framebuffer fb = v.snap("after");
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 10.09 CM/S: "));
    EXPECT_TRUE(lit(fb, xview + 13 * 8 + 42, ystrip + 4));
}

TEST(Print, ScalingZeroPrintsNoBarAndControlBytesOfTheTitleAreBlanks) {
    bktest::Files files = fixture();
    std::string& crtez = files["CRTEZ.AUX"];
    crtez.replace(0, crtez.find('\n'),
                  "Fixture\x1b\x0c"
                  "currents");
    const View v =
        print(files, "key B\nkey Enter Enter Enter\ntext 0\nkey Enter Enter Enter Enter y\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    Page p;
    ASSERT_TRUE(parse(v.result.files.at("printer.out"), p));
    EXPECT_EQ(p.head, "\x1b@\x1bP\x1b\x33\x18" + std::string(29, ' ') + "Fixture  currents\n");
    EXPECT_EQ(p.tail, "\x1b\x32");
    // Only the dot of each vector.
    EXPECT_TRUE(p.dot(qx(2) + 1, qy(1)));
    EXPECT_FALSE(p.dot(qx(2), qy(1.5)));
}

TEST(Print, WithoutPrinterTheStatusLineSaysSoRightOfTheScaleBar) {
    const View v = run(fixture(), "key P\nsnapshot s\nkey C\nkey N N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    // The strip from 26 letters left of the drawing area's right edge.
    const int xdown = xview + xscreen - 26 * 8;
    EXPECT_TRUE(
        has_text(fb, xdown + (xview + xscreen - xdown - 17 * 8) / 2, ystrip, "Printer not ready"));
    EXPECT_TRUE(has_text(fb, xview, ystrip, " 10.09 CM/S: "));
}

}  // namespace
}  // namespace curtest
