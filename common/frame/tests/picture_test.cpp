#include "common/frame/picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "child.h"
#include "common/frame/canvas.h"
#include "common/frame/globals.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/snapshot.h"

namespace frame {
namespace {

using frametest::inchild;
using frametest::Settings;

// The callbacks print what they were called for: F full window, S screen, D dialog (with
// the graphics state), P print (with palette entries 0 and maxcol).
PictureStage loggingstage() {
    return {
        [] { std::printf("F"); },
        [] {
            pc::set_graph_mode(graphmode);
            std::printf("S");
        },
        [] { std::printf("D%d", pc::in_graphics()); },
        [] {
            const pc::Palette& p = pc::graphics().palette();
            std::printf("P%02X%02X", p[0], p[maxcol]);
        },
    };
}

TEST(KeyLoop, KeysOfThePictureStage) {
    // Extended keys whose second byte is C, B or P (F9, F8, Down, Ctrl+F5) do nothing.
    const char* script = "key b Shift+B RShift+B p P Space F9 F8 Down Ctrl+F5 Enter Esc c\n";
    // The output splits into FS at the start, D0S for b, FD0S for each B typed with a shift key,
    // and P003F for p and for P. The 0 after D shows that graphics is off during the dialog; the
    // screen callback turns it on again.
    auto o = inchild({.script = script}, [] {
        init(25);
        keyloop(loggingstage());
        std::printf(" %d %d\n", stage, pc::in_graphics());
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "FSD0SFD0SFD0SP003FP003F 0 0\n");
}

TEST(KeyLoop, AltISwapsTheColoursOnEgaAndVgaOnly) {
    struct Case {
        const char* card;
        const char* out;
    } cases[] = {
        {"vga", "FSP003FP3F00P003F\n"},      {"ega", "FSP003FP3F00P003F\n"},
        {"cga", "FSP003FP003FP003F\n"},      {"mcga", "FSP003FP003FP003F\n"},
        {"hercules", "FSP003FP003FP003F\n"},
    };
    for (const Case& c : cases) {
        auto o = inchild({.card = c.card, .script = "key p Alt+I p Alt+I p C\n"}, [] {
            init(25);
            keyloop(loggingstage());
            std::printf("\n");
        });
        EXPECT_EQ(o.status, 0) << c.card;
        EXPECT_EQ(o.out, c.out) << c.card;
    }
}

// The page every print test draws: the frame, the picture origin and a line.
void drawpage() {
    // The frame lies one dot outside the picture on each side, since the picture runs from prnleft
    // to prnleft + prnwidth inclusive.
    prnrect(prnleft - 1, prntop - 1, prnleft + prnwidth + 1, prntop + prnheight + 1);
    prnorigin();
    prnline(0, 0, 40, 17);
    prntext(100, 50, "42");
}

TEST(PrintCommand, AReadyPrinterGetsThePageAndTheExtraItem) {
    auto o = inchild({.printer = true}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        title = "Bay\tof\x1b islands";
        printscreen({drawpage, [] { pc::printer_put("after"); }, 26});
        std::printf("%d %d\n", xdown, xview);
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "10 10\n");
    // No init ran in this process, so the aspect, drawing height over width, is set by hand before
    // prnpage.
    screenaspect = 355.0 / 426.0;  // the layout of the child's VGA screen
    ASSERT_NE(prnpage(912, 0, 0, 0, 0), nullptr);
    drawpage();
    // The tab and the escape character in the title each come out as a blank, so the escape and
    // the space after it give two.
    const std::string want = prnbytes("Bay of  islands") + "after";
    prnfree();
    EXPECT_EQ(o.printed.size(), want.size());
    // Compared as a truth value so that a failure does not print the binary page; the sizes above
    // give a readable hint.
    EXPECT_TRUE(o.printed == want);
}

// On the printer 80h-9Fh are control codes too (9Bh introduces a command): a title from a
// file reaches the paper with them as blanks, while A0h and above stay characters.
TEST(PrintCommand, EightBitControlBytesOfTheTitleArePrintedAsBlanks) {
    auto o = inchild({.printer = true}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        title =
            "Salt\x9b"
            "1m\x85"
            "Bay\xe1\xa0\x80\x9f";
        printscreen({drawpage, {}, 0});
    });
    EXPECT_EQ(o.status, 0);
    // 15 characters on the 912-dot page: a field of (15*12 + 2 + 911)/24 = 45.
    const std::string line = std::string(30, ' ') + "Salt 1m Bay\xe1\xa0  \n";
    EXPECT_EQ(o.printed.substr(0, 7 + line.size()), "\x1b@\x1bP\x1b\x33\x18" + line);
}

TEST(PrintCommand, APrinterNotReadySendsNothingAndLeavesTheKey) {
    for (bool broken : {false, true}) {
        Settings s;
        s.script = "key x\n";
        if (broken) s.files["printer.out"] = "";
        auto o = inchild(s, [broken] {
            if (broken) setenv("BASINKIT_PRINTER", "no-such-dir/printer", 1);
            init(25);
            pc::set_graph_mode(graphmode);
            std::printf("status %02X ", pc::printer_status());
            printscreen({[] { std::printf("page "); }, {}, 0});
            // Asked before read_key takes the key away, and outside the printf, whose arguments
            // have no fixed order of evaluation.
            const bool waiting = pc::key_waiting();
            std::printf("waiting %d key %c\n", waiting, pc::read_key().ch);
        });
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(o.out.find("waiting 1 key x\n"), std::string::npos) << o.out;
        EXPECT_EQ(o.out.find("status 90"), std::string::npos);
        EXPECT_EQ(o.out.find("page"), std::string::npos);
        EXPECT_TRUE(o.printed.empty());
    }
}

// While it waits, the status strip shows the message centred (x 155 on the VGA layout).
TEST(PrintCommand, NotReadyIsShownInTheStatusStrip) {
    auto o = inchild({.script = "snapshot notready\nkey x\n"}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        printscreen({[] {}, {}, 0});
    });
    ASSERT_EQ(o.status, 0);
    const std::string png = ::testing::TempDir() + "notready.png";
    // The temporary stream closes at the end of this statement, so the file is complete when
    // read_png opens it.
    std::ofstream(png, std::ios::binary) << o.snaps["notready.png"];
    pc::Framebuffer shown;
    ASSERT_TRUE(pc::read_png(png, shown));
    pc::Framebuffer want;
    want.width = 640, want.height = 480;
    want.pixels.assign(640 * 480, 0);
    pc::Graphics g(want, 16, 1, 1);
    g.reset();
    g.out_text_xy(155, 423, "Printer not ready");
    EXPECT_TRUE(shown.pixels == want.pixels);
}

}  // namespace
}  // namespace frame
