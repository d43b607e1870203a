/*
 * Checks the mouse wrappers against a simulated driver, in child processes whose settings choose
 * the card, the mouse and the scripted input. Each child prints what it saw and the parent
 * compares the whole output. The wrappers return pointers to static records, so a value needed
 * later is copied before the same wrapper is called again.
 */
#include "common/frame/mouse.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "child.h"
#include "common/frame/globals.h"
#include "common/frame/startup.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse.h"

namespace frame {
namespace {

TEST(Mouse, WithoutADriver) {
    auto o = frametest::inchild({}, [] {
        mousearrow();
        mouseflag = mousereset()->status & 0xFF;
        std::printf("%d %d\n", mouseflag, shapeptr == arrowmask);
    });
    EXPECT_EQ(o.out, "0 1\n");
}

TEST(Mouse, OnAHerculesCardTheResetSeesVideoMode6AndTheByteIsPutBack) {
    for (const char* card : {"hercules", "vga"}) {
        auto o = frametest::inchild({.card = card, .mouse = true}, [] {
            // mousereset changes the mode byte only when CARD is 7, so the card has to be detected
            // first.
            detectcard();
            const int before = pc::video_mode_byte();
            mousereset();
            std::printf("%d %d %d\n", before, pc::Machine::get().mouse().reset_mode,
                        pc::video_mode_byte());
        });
        EXPECT_EQ(o.out, card[0] == 'h' ? "7 6 7\n" : "3 3 3\n") << card;
    }
}

TEST(Mouse, PressCountsAndPosition) {
    auto o =
        frametest::inchild({.script = "click left\nmove 0 0\nmouse 100 50\n", .mouse = true}, [] {
            const MouseResetRecord* r = mousereset();
            mouseflag = r->status & 0xFF;
            std::printf("%X %d %d ", r->status, r->buttons, mouseflag);
            // The counts are copied as ints because the second call overwrites the first one's
            // record; a call also restarts the count, hence 1, then 0.
            const int first = mousepress(0)->count;
            const int second = mousepress(0)->count;
            mousesetpos(30, 40);
            const MousePositionRecord* p = mousestatus();
            std::printf("%d %d at %d,%d ", first, second, p->x, p->y);
            // The script's "move 0 0" serves the first poll, which therefore still reads 30,40;
            // this one gets "mouse 100 50". count stays 0, as mousestatus leaves it alone in a
            // zeroed record.
            p = mousestatus();
            std::printf("%d,%d count %d\n", p->x, p->y, p->count);
        });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "FFFF 2 255 1 0 at 30,40 100,50 count 0\n");
}

// A snapshot mark is taken where the program waits for the user, never at a driver call (a
// browser polls the mouse in the middle of its cursor move).
TEST(Mouse, ASnapshotMarkWaitsForAKeyWaitOrPoll) {
    auto o = frametest::inchild({.script = "snapshot s\nkey Esc\n", .mouse = true}, [] {
        mousereset();
        mousestatus();
        // Stored before key_waiting, the call that takes the snapshot.
        const bool atpoll = std::filesystem::exists("snaps/s.txt");
        pc::key_waiting();
        std::printf("%d %d\n", atpoll, std::filesystem::exists("snaps/s.txt"));
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "0 1\n");
}

}  // namespace
}  // namespace frame
