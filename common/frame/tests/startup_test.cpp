/*
 * Runs the start-up code in a child process for several simulated cards and compares what the
 * child prints, its exit status and its screen snapshot with fixed expectations. The layout tests
 * call init and then dump the shared globals it has filled in, while the marker test calls
 * detectcard alone. The last two tests start without a card, so init ends the child and the checks
 * rest on what was printed or captured before that.
 */
#include "common/frame/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "child.h"
#include "common/frame/globals.h"
#include "common/frame/msgbox.h"
#include "platform/graph.h"
#include "platform/textcon.h"

namespace frame {
namespace {

using frametest::inchild;
using frametest::Settings;

// The expected strings below depend on this order of values and line breaks.
void printmetrics() {
    std::printf("CARD %d RESOL %d COL %d full %d %d maxcol %d lett %d %d\n", CARD, RESOL, COL,
                xfull, yfull, maxcol, wlett, hlett);
    std::printf("hblank %d %d hline %d %d\n", hblank, hblank2, hline, hline2);
    std::printf("screen %d %d view %d %d down %d %d aspect %.6f\n", xscreen, yscreen, xview, yview,
                xdown, ydown, screenaspect);
}

// The aspect is height over width of the picture area: 355 / 426 = 0.833333. init leaves the
// screen in text mode, so a caller that wants to draw has to set the graphics mode itself.
TEST(Startup, LayoutOfAVgaScreenWithRightRoom25) {
    auto o = inchild({}, [] {
        init(25);
        printmetrics();
        std::printf("text mode %d attr %02X\n", pc::in_graphics(), pc::text_attribute());
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "CARD 9 RESOL 1 COL 1 full 639 479 maxcol 15 lett 8 8\n"
              "hblank 4 2 hline 12 10\n"
              "screen 426 355 view 10 62 down 10 418 aspect 0.833333\n"
              "text mode 0 attr 0F\n");
}

TEST(Startup, CgaHasTheNarrowLineSpacingAndNoColour) {
    auto o = inchild({.card = "cga"}, [] {
        init(24);
        printmetrics();
    });
    EXPECT_EQ(o.status, 0);
    // Only the first two metric lines are compared; the screen and view line is left open here.
    EXPECT_NE(o.out.find("CARD 1 RESOL 0 COL 0 full 639 199 maxcol 1 lett 8 8\n"
                         "hblank 2 1 hline 10 9\n"),
              std::string::npos)
        << o.out;
}

TEST(Startup, TheMonochromeMarkerSwitchesColourOff) {
    for (const char* card : {"ega", "vga"}) {
        auto o = inchild({.card = card, .files = {{"mono.gph", ""}}}, [] {
            detectcard();
            std::printf("%d %d\n", CARD, COL);
        });
        // CARD keeps its number, 3 for ega and 9 for vga; only COL drops to 0.
        EXPECT_EQ(o.out, std::string(card[0] == 'e' ? "3" : "9") + " 0\n");
    }
    // No marker file here: this card has COL 0 by itself, although RESOL is 1.
    auto o = inchild({.card = "mcga"}, [] {
        detectcard();
        std::printf("%d %d %d\n", CARD, RESOL, COL);
    });
    EXPECT_EQ(o.out, "2 1 0\n");
}

// Without a card graphics cannot start: the error box names the library's reason, one key
// ends the run with 255, and the exit routine restores the text screen.
TEST(Startup, AFailedStartShowsE1AndExitsThroughTheExitRoutine) {
    auto o = inchild({.card = "none", .script = "snapshot box\nkey x\n"}, [] {
        pc::text_screen();
        std::atexit([] {  // registered first: runs after the exit routine
            std::printf("after: attr %02X [%s]\n", pc::text_attribute(),
                        frametest::row(24).c_str());
        });
        init(25);
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.out, "after: attr 07 [" + std::string(80, ' ') + "]\n");
    const std::string box = o.snaps["box.txt"];
    EXPECT_NE(
        box.find("│     Initgraph error: " + pc::graph_error_text(pc::graph_not_detected) + "."),
        std::string::npos)
        << box;
}

// The knot editor and the class picture report the failure their own way.
TEST(Startup, AProgramsOwnReportOfAFailedStart) {
    auto o = inchild({.card = "none"}, [] {
        // The callback only prints and returns, so the status 255 comes from init. No key is
        // scripted because no box waits for one.
        init(25, [](const std::string& why) { std::printf("[%s]\n", why.c_str()); });
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.out, std::string("[").append(pc::graph_error_text(pc::graph_not_detected)) + "]\n");
}

}  // namespace
}  // namespace frame
