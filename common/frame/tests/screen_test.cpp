// The stage screen's pieces on a VGA screen laid out with R = 25 (drawing area 10..436 x
// 62..417, status strip from y 418), compared with the same texts drawn by hand at the
// positions worked out for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "child.h"
#include "common/frame/dialog.h"
#include "common/frame/globals.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/machine.h"

namespace frame {
namespace {

// Whether the screen equals a fresh screen on which `draw` drew.
bool sameas(const std::function<void(pc::Graphics&)>& draw) {
    // The comparison takes in the whole screen, so a stray dot anywhere fails it and an empty draw
    // asks for a blank screen. Size, colour count and aspect come from the running screen, but the
    // drawing goes through a Graphics of its own, apart from the viewport and colour the tested
    // code left set.
    const pc::Framebuffer& shown = pc::Machine::get().framebuffer();
    pc::Framebuffer fb;
    fb.width = shown.width;
    fb.height = shown.height;
    fb.pixels.assign(shown.pixels.size(), 0);
    pc::Graphics g(fb, maxcol + 1, pc::graphics().xasp(), pc::graphics().yasp());
    g.reset();
    draw(g);
    return fb.pixels == shown.pixels;
}

TEST(StatusLine, CentredInTheStripInvertedAndInAShortenedStrip) {
    auto o = frametest::inchild({.script = "key x\n"}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        // 17 characters of 8 dots are 136 wide, and 10 + (426 - 136) / 2 = 155.
        statusline("Printer not ready", false);
        std::printf("%d",
                    sameas([](pc::Graphics& g) { g.out_text_xy(155, 423, "Printer not ready"); }));
        // The leading ^ is not shown; it asks for text in colour 0 on a filled bar, which begins
        // one row above the letters.
        statusline("^ P R I N T I N G ", false);
        std::printf("%d", sameas([](pc::Graphics& g) {
                        g.bar(155, 422, 155 + 136, 430);
                        g.set_colour(0);
                        g.out_text_xy(155, 423, " P R I N T I N G ");
                    }));
        // The shortened strip starts to the right of x 155, so the old message has to be cleared
        // first.
        pc::graphics().clear_device();
        // xdown becomes 10 + 426 - 208 = 228, and the message is centred in the 208 dots from
        // there: 228 + (208 - 136) / 2 = 264.
        xdown = xview + xscreen - 26 * wlett;  // the scale bar keeps the strip's left part
        statusline("Printer not ready", false);
        std::printf("%d",
                    sameas([](pc::Graphics& g) { g.out_text_xy(264, 423, "Printer not ready"); }));
        xdown = xview;
        statusline("Printer not ready", true);  // waits for the key, leaves it, clears
        std::printf("%d %d\n", sameas([](pc::Graphics&) {}), pc::graphics().viewport().left);
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "1111 10\n");
}

TEST(OptionsBox, ItemsPlusesArrowsAndFrame) {
    auto o = frametest::inchild({}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        // Commas separate the items, and each leading plus lowers its item by 2 dots: the first
        // stands at 74 + 2 = 76, the second at 76 + 12 + 4 = 92. The vertical arrows go into the
        // blank between the two horizontal ones, 4 dots above and below that line. The frame ends
        // 16 dots below the last item's top.
        options("+   move cursor \x1b \x1a  ,++   C-continue");
        std::printf("%d %d %d\n", xbox, ybox, sameas([](pc::Graphics& g) {
                        g.out_text_xy(458, 76, "   move cursor \x1b \x1a  ");
                        g.out_text_xy(587, 72, "\x18");
                        g.out_text_xy(587, 80, "\x19");
                        g.out_text_xy(458, 92, "   C-continue");
                        g.rectangle(457, 65, 458 + 20 * 8, 108);
                    }));
        pc::graphics().clear_device();
        // Without pluses the items stand 12 dots apart. The widest, 20 characters with its
        // trailing blanks, sets the frame's width.
        options("     P-print,     B-border,     C-continue     ");  // no arrows
        std::printf("%d\n", sameas([](pc::Graphics& g) {
                        g.out_text_xy(458, 74, "     P-print");
                        g.out_text_xy(458, 86, "     B-border");
                        g.out_text_xy(458, 98, "     C-continue     ");
                        g.rectangle(457, 65, 458 + 20 * 8, 110 + 8 - 4);
                    }));
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "458 66 1\n1\n");
}

TEST(StageScreen, FrameTitleAndOptions) {
    auto o = frametest::inchild({}, [] {
        init(25);
        title = "Bay";
        // stagescreen enters graphics itself, so no set_graph_mode comes first. pictureview then
        // sets the viewport to the drawing area, which the frame surrounds at a distance of one
        // dot.
        stagescreen("     C-continue");
        pictureview();
        const pc::Viewport v = pc::graphics().viewport();
        std::printf("%d %d %d %d %d ", v.left, v.top, v.right, v.bottom, v.clip);
        std::printf("%d\n", sameas([](pc::Graphics& g) {
                        g.rectangle(9, 61, 437, 418);
                        g.out_text_xy(10 + (426 - 24) / 2, 50, "Bay");
                        g.out_text_xy(458, 74, "     C-continue");
                        g.rectangle(457, 65, 458 + 15 * 8, 86 + 8 - 4);
                    }));
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "10 62 436 417 1 1\n");
}

}  // namespace
}  // namespace frame
