// The text cells: window-relative cursor, wrap, scroll, colours and the dumps.
#include "platform/textcells.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/font.h"
#include "platform/textrender.h"

namespace {

using pc::TextCells;

// Steps run in order on one screen, so each starts from the window, cursor, colours and cells the
// previous one left. An empty cell list checks the cursor only.
struct Step {
    const char* what;
    std::function<void(TextCells&)> act;
    // Expected afterwards: cells given as (col, row, char, attr), the cursor (screen).
    std::vector<std::tuple<int, int, char, int>> cells;
    int cur_col, cur_row;
};

TEST(TextCells, WritesInAWindow) {
    TextCells t;
    t.clear_screen();
    // Written before any window is set, so the 'o' at 1,1 shows later that neither the window's
    // scroll nor its clear reaches beyond it.
    t.write("outside");
    const Step steps[] = {
        {"window homes the cursor", [](TextCells& c) { c.window(11, 3, 20, 5); }, {}, 11, 3},
        {"gotoxy is window-relative", [](TextCells& c) { c.gotoxy(9, 1); }, {}, 19, 3},
        {"outside the window is ignored", [](TextCells& c) { c.gotoxy(11, 1); }, {}, 19, 3},
        {"wrap at the window's last column",
         [](TextCells& c) { c.write("abc"); },
         {{19, 3, 'a', 0x07}, {20, 3, 'b', 0x07}, {11, 4, 'c', 0x07}, {21, 3, ' ', 0x07}},
         12,
         4},
        {"blinking text colour and background",
         [](TextCells& c) {
             // Adding 16 asks for blink, which the cell keeps in bit 7: 80h for blink, 10h for
             // background 1 and 04h for the text give the 94h expected below.
             c.text_colour(4 + 16);
             c.background_colour(1);
             // Row 3 of the window is screen row 5, its last, so the line end in the next step has
             // to scroll.
             c.gotoxy(1, 3);
             // The carriage return goes back to column 11, not to screen column 1, so 'y' replaces
             // 'x' and the cursor ends at column 12.
             c.write("x\ry");
         },
         {{11, 5, 'y', 0x94}},
         12,
         5},
        {"a line end on the last row scrolls the window only",
         [](TextCells& c) { c.put('\n'); },
         {{11, 4, 'y', 0x94},
          {20, 3, ' ', 0x07},  // rows 3-5 moved up within columns 11-20
          {11, 3, 'c', 0x07},
          {11, 5, ' ', 0x94},
          {1, 1, 'o', 0x07}},
         11,
         5},
        {"text colour 128 blinks too",
         [](TextCells& c) {
             // The background set two steps earlier stays in force: 80h + 10h + 0Eh gives 9Eh.
             c.text_colour(14 + 128);
             c.put('z');
         },
         {{11, 5, 'z', 0x9E}},
         12,
         5},
        {"the bell leaves the cells alone", [](TextCells& c) { c.put('\a'); }, {}, 12, 5},
        {"clear_window keeps the outside",
         [](TextCells& c) { c.clear_window(); },
         {{11, 4, ' ', 0x9E}, {1, 1, 'o', 0x07}},
         11,
         3},
    };
    for (const Step& s : steps) {
        s.act(t);
        for (auto [col, row, ch, attr] : s.cells) {
            EXPECT_EQ(t.at(col, row).ch, static_cast<uint8_t>(ch))
                << s.what << " at " << col << "," << row;
            EXPECT_EQ(t.at(col, row).attr, attr) << s.what << " at " << col << "," << row;
        }
        EXPECT_EQ(t.cursor_col(), s.cur_col) << s.what;
        EXPECT_EQ(t.cursor_row(), s.cur_row) << s.what;
    }
    // The screen cursor is at 11,3 after the last step, which is 1,1 counted from the window's
    // corner.
    EXPECT_EQ(t.wherex(), 1);
    EXPECT_EQ(t.wherey(), 1);
}

TEST(TextCells, FullScreenScrollAndDumps) {
    TextCells t;
    t.clear_screen();
    // The first 24 line ends take the cursor from row 1 to row 25; only the last one scrolls, and
    // 'A' is lost.
    for (int r = 1; r <= 25; ++r) t.write(std::string(1, static_cast<char>('A' + r - 1)) + "\n");
    // 25 line ends: the screen scrolled once, row 1 holds B, the last row is blank.
    EXPECT_EQ(t.at(1, 1).ch, 'B');
    EXPECT_EQ(t.at(1, 24).ch, 'Y');
    EXPECT_EQ(t.at(1, 25).ch, ' ');
    t.gotoxy(80, 25);
    t.put('\xdb');  // the last cell: wrap and scroll
    // The wrap happens as soon as column 80 is filled, not at the next character, so the block has
    // already moved up to row 24.
    EXPECT_EQ(t.at(80, 24).ch, 0xDB);
    std::string text = t.dump_text();
    EXPECT_EQ(text.substr(0, 2), "C ");  // scrolled once more
    EXPECT_NE(text.find("█\n"), std::string::npos);
    std::string attrs = t.dump_attrs();
    // A row is 80 cells of two hex digits and a line end, 161 bytes.
    EXPECT_EQ(attrs.size(), 25u * 161u);
    EXPECT_EQ(attrs.substr(0, 4), "0707");
}

TEST(TextCells, CodePage) {
    EXPECT_EQ(pc::cp437_to_utf8('A'), "A");
    EXPECT_EQ(pc::cp437_to_utf8(0x00), " ");
    EXPECT_EQ(pc::cp437_to_utf8(0x01), "☺");
    EXPECT_EQ(pc::cp437_to_utf8(0x7F), "⌂");
    EXPECT_EQ(pc::cp437_to_utf8(0x81), "ü");
    EXPECT_EQ(pc::cp437_to_utf8(0xBA), "║");
    EXPECT_EQ(pc::cp437_to_utf8(0xC8), "╚");
    EXPECT_EQ(pc::cp437_to_utf8(0xE1), "ß");
    EXPECT_EQ(pc::cp437_to_utf8(0xFE), "■");
    // FFh becomes a no-break space, unlike 00h, which becomes a plain one.
    EXPECT_EQ(pc::cp437_to_utf8(0xFF), "\u00a0");
}

// Every byte once: which of them a text from a file keeps, on the console and on the printer.
TEST(TextCells, ControlBytesOfFileTextBecomeBlanks) {
    // Each byte sits at the index equal to its value, so the ranges below can serve directly as
    // positions in the string.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const struct {
        pc::ShownOn where;
        std::vector<std::pair<int, int>> blanked;  // inclusive byte ranges
    } cases[] = {
        {pc::ShownOn::console, {{0x00, 0x1F}, {0x7F, 0x7F}}},
        {pc::ShownOn::printer, {{0x00, 0x1F}, {0x7F, 0x9F}}},
    };
    for (const auto& c : cases) {
        std::string want = all;
        for (auto [lo, hi] : c.blanked)
            for (int b = lo; b <= hi; ++b) want[static_cast<size_t>(b)] = ' ';
        // Comparing whole strings also proves that the length and the bytes outside the ranges are
        // unchanged.
        EXPECT_EQ(pc::blank_controls(all, c.where), want) << static_cast<int>(c.where);
    }
}

TEST(TextCells, RenderedDotByDotInTheirAttributesColours) {
    // Every character in every attribute, on each adapter's cell size, in both phases of the
    // blink: each dot as its glyph (or the monochrome underline on the last row) says, in the
    // colours of the attribute.
    TextCells t;
    for (int row = 1; row <= TextCells::rows; ++row)
        for (int col = 1; col <= TextCells::cols; ++col) {
            const int i = (row - 1) * TextCells::cols + (col - 1);
            // Both values wrap at 256. As 37 is odd, a full run of 256 cells uses each attribute
            // once, and i / 256 shifts the pairing in the next run: character 0 has attribute 0 at
            // i = 0 and 1 at i = 256.
            t.at(col, row) =
                pc::Cell{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 37 + i / 256)};
        }
    for (pc::Card card : {pc::Card::cga, pc::Card::ega, pc::Card::hercules, pc::Card::vga}) {
        const pc::Adapter& a = pc::adapter_of(card);
        const pc::Font& font = pc::font_for_height(a.cell_h);
        for (bool blink_visible : {true, false}) {
            pc::Framebuffer fb;
            pc::render_text(t, a, blink_visible, fb);
            for (int row = 1; row <= TextCells::rows; ++row)
                for (int col = 1; col <= TextCells::cols; ++col) {
                    const pc::Cell& c = t.at(col, row);
                    int fg = c.attr & 0x0F, bg = (c.attr >> 4) & 0x07;
                    bool underline = false;
                    if (a.mono) {
                        // Intensity and blink are masked out first, so F8h counts as inverse like
                        // 70h, and 88h as blank like 00h. Other backgrounds are shown black: 19h
                        // gives bright, underlined text on 0.
                        const int kind = c.attr & 0x77;
                        fg = kind == 0x70 || kind == 0 ? 0 : (c.attr & 0x08) ? 15 : 7;
                        bg = kind == 0x70 ? 7 : 0;
                        underline = kind != 0x70 && kind != 0 && (c.attr & 0x07) == 1;
                    }
                    // In the dark phase a blinking cell loses its underline as well as its glyph.
                    const bool dark = (c.attr & 0x80) && !blink_visible;
                    for (int y = 0; y < a.cell_h; ++y)
                        for (int x = 0; x < a.cell_w; ++x) {
                            const bool on = !dark && (pc::cell_dot(font, c.ch, x, y) ||
                                                      (underline && y == a.cell_h - 1));
                            const int px =
                                fb.at((col - 1) * a.cell_w + x, (row - 1) * a.cell_h + y);
                            // ASSERT ends the test at the first wrong dot; a VGA screen alone has
                            // 256000 of them to report.
                            ASSERT_EQ(px, on ? fg : bg) << a.name << " cell " << col << "," << row
                                                        << " dot " << x << "," << y;
                        }
                }
        }
    }
}

}  // namespace
