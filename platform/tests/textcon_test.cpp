// The graphic programs' text console (over the PC's text cells) and the text screen drawn as
// pixels in each adapter's font.
#include "platform/textcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/textrender.h"

namespace {

struct Expect {
    int col, row;  // screen, from 1
    char ch;
    int attr;
};

struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<Expect> cells;
    int where_x, where_y;  // the cursor relative to the window afterwards
};

TEST(TextConsole, CellsAfterASequenceOfWrites) {
    pc::text_window(1, 1, 80, 25);
    pc::text_attr(0x07);
    pc::clear_text();
    const Step steps[] = {
        {"a window of 5 x 3 at column 71, row 22",
         [] { pc::text_window(71, 22, 75, 24); },
         {},
         1,
         1},
        {"gotoxy counts from the window's corner",
         [] {
             pc::goto_xy(2, 3);
             pc::put_text("q");
         },
         {{72, 24, 'q', 0x07}},
         3,
         3},
        {"a position outside the window is ignored",
         [] {
             pc::goto_xy(6, 1);
             pc::put_text("r");
         },
         {{73, 24, 'r', 0x07}},
         4,
         3},
        {"wrap at the window's last column, then scroll at its last row",
         [] { pc::put_text("stu"); },
         {{72, 23, 'q', 0x07},
          {73, 23, 'r', 0x07},
          {74, 23, 's', 0x07},
          {75, 23, 't', 0x07},
          {71, 24, 'u', 0x07},
          {72, 24, ' ', 0x07},
          {76, 23, ' ', 0x07}},
         2,
         3},
        {"text and background colour, blink, and a formatted write",
         [] {
             pc::text_colour(14 + 128);
             pc::text_background(4);
             pc::goto_xy(1, 1);
             pc::print_text("%02d", 7);
         },
         {{71, 22, '0', 0xCE}, {72, 22, '7', 0xCE}},
         3,
         1},
        {"a whole attribute, and a new window cleared in it",
         [] {
             pc::text_attr(0x1F);
             pc::text_window(2, 2, 4, 3);
             pc::clear_text();
         },
         {{2, 2, ' ', 0x1F}, {4, 3, ' ', 0x1F}, {5, 3, ' ', 0x07}, {71, 22, '0', 0xCE}},
         1,
         1},
        {"a line end goes to the window's first column of the next row",
         [] { pc::put_text("ab\ncd"); },
         {{2, 2, 'a', 0x1F}, {3, 2, 'b', 0x1F}, {2, 3, 'c', 0x1F}, {3, 3, 'd', 0x1F}},
         3,
         2},
        {"scrolling moves only the window's cells",
         [] { pc::put_text("\nxy"); },
         {{2, 2, 'c', 0x1F},
          {2, 3, 'x', 0x1F},
          {3, 3, 'y', 0x1F},
          {4, 3, ' ', 0x1F},
          {1, 3, ' ', 0x07}},
         3,
         2},
    };
    for (const Step& s : steps) {
        s.act();
        for (const Expect& e : s.cells) {
            const pc::Cell& c = pc::text_screen().at(e.col, e.row);
            EXPECT_EQ(c.ch, static_cast<uint8_t>(e.ch))
                << s.what << " at " << e.col << "," << e.row;
            EXPECT_EQ(c.attr, e.attr) << s.what << " at " << e.col << "," << e.row;
        }
        EXPECT_EQ(pc::where_x(), s.where_x) << s.what;
        EXPECT_EQ(pc::where_y(), s.where_y) << s.what;
    }
    EXPECT_EQ(pc::text_attribute(), 0x1F);
    pc::text_window(1, 1, 80, 25);
    pc::text_attr(0x07);
    pc::clear_text();
}

// The colour of dot (x, y) of the cell at (col, row).
int dot(const pc::Framebuffer& fb, const pc::Adapter& a, int col, int row, int x, int y) {
    return fb.at((col - 1) * a.cell_w + x, (row - 1) * a.cell_h + y);
}

TEST(TextScreen, CellsAreDrawnInTheAdaptersFont) {
    struct Card {
        pc::Card card;
        int width, height;
        const pc::Font* font;
    } cards[] = {{pc::Card::vga, 640, 400, &pc::font_8x16()},
                 {pc::Card::ega, 640, 350, &pc::font_8x14()},
                 {pc::Card::cga, 640, 200, &pc::font_8x8()},
                 {pc::Card::hercules, 720, 350, &pc::font_8x14()}};
    for (const Card& k : cards) {
        const pc::Adapter& a = pc::adapter_of(k.card);
        pc::TextCells t;
        t.clear_screen();
        t.at(80, 25) = pc::Cell{'A', 0x1E};
        pc::Framebuffer fb;
        EXPECT_FALSE(pc::render_text(t, a, true, fb));
        ASSERT_EQ(fb.width, k.width);
        ASSERT_EQ(fb.height, k.height);
        // The glyph of the last cell, yellow on blue (on Hercules: bright on black).
        int fg = a.mono ? 15 : 14, bg = a.mono ? 0 : 1;
        for (int y = 0; y < a.cell_h; ++y)
            for (int x = 0; x < 8; ++x) {
                bool on = k.font->glyph('A')[y] & (0x80 >> x);
                EXPECT_EQ(dot(fb, a, 80, 25, x, y), on ? fg : bg) << a.name << " " << x << "," << y;
            }
        EXPECT_EQ(dot(fb, a, 79, 25, 0, 0), 0) << a.name;
    }
}

TEST(TextScreen, BlinkMonochromeAndTheNinthColumn) {
    pc::TextCells t;
    t.clear_screen();
    t.set_attr(0x8F);  // bright white, blinking
    t.write("\xDB");
    t.set_attr(0x70);  // inverse
    t.write(" ");
    t.set_attr(0x01);  // underlined on a monochrome adapter, blue on a colour one
    t.write(" ");
    t.set_attr(0x07);
    t.write("\xC4-");  // a line character, and a character that is not one

    const pc::Adapter& vga = pc::adapter_of(pc::Card::vga);
    pc::Framebuffer on, off;
    EXPECT_TRUE(pc::render_text(t, vga, true, on));
    pc::render_text(t, vga, false, off);
    EXPECT_EQ(dot(on, vga, 1, 1, 3, 3), 15);
    EXPECT_EQ(dot(off, vga, 1, 1, 3, 3), 0);  // the dark phase shows only the background
    EXPECT_EQ(dot(on, vga, 3, 1, 3, 15), 0);  // blue on black: a blank shows black

    const pc::Adapter& herc = pc::adapter_of(pc::Card::hercules);
    pc::Framebuffer m;
    pc::render_text(t, herc, true, m);
    EXPECT_EQ(dot(m, herc, 2, 1, 4, 4), 7);   // inverse: the background lit
    EXPECT_EQ(dot(m, herc, 3, 1, 4, 13), 7);  // the underline on the cell's last row
    EXPECT_EQ(dot(m, herc, 3, 1, 4, 4), 0);
    // A line character continues into the ninth column; others leave it dark.
    int row = -1;
    for (int y = 0; y < 14; ++y)
        if (pc::font_8x14().glyph(0xC4)[y] == 0xFF) row = y;
    ASSERT_GE(row, 0);
    EXPECT_EQ(dot(m, herc, 4, 1, 8, row), 7);
    EXPECT_EQ(dot(m, herc, 5, 1, 8, row), 0);
}

TEST(Fonts, CodePage437InEveryCell) {
    // 9Dh and AFh are the yen sign and the right guillemet in code page 437 (the fonts of 8 and
    // 14 rows come from a variant with other glyphs there, put right at build time). The yen
    // sign has two crossbars; the guillemet is not its own mirror image.
    auto bits = [](uint8_t b) { return __builtin_popcount(b); };
    auto mirror = [](uint8_t b) {
        uint8_t m = 0;
        for (int i = 0; i < 8; ++i) m |= ((b >> i) & 1) << (7 - i);
        return m;
    };
    for (const pc::Font* f : {&pc::font_8x8(), &pc::font_8x14(), &pc::font_8x16()}) {
        const uint8_t* yen = f->glyph(0x9D);
        int bars = 0;
        for (int y = 0; y < f->height; ++y) bars += bits(yen[y]) >= 6;
        EXPECT_EQ(bars, 2) << f->height;
        const uint8_t* guillemet = f->glyph(0xAF);
        bool symmetric = true;
        for (int y = 0; y < f->height; ++y) symmetric &= mirror(guillemet[y]) == guillemet[y];
        EXPECT_FALSE(symmetric) << f->height;
        EXPECT_EQ(f->glyph(0xDB)[0], 0xFF) << f->height;  // the full block
    }
}

}  // namespace
