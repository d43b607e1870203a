// Both graphics libraries on every adapter. The PC has one adapter per process, so each card
// is checked by this test binary run again with BASINKIT_CARD set (the CardChild tests run
// only there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/video.h"
#include "testing/runtest.h"

namespace {

struct CardExpect {
    const char* card;
    int driver, mode;
    int width, height, colours, yasp;
    int text_byte, graphics_byte;  // the BIOS's video mode byte
    int video_adapter, video_monitor;
    int rows15, rows16, rows18, rows8;  // set_mode's results
};

constexpr CardExpect expected[] = {
    {"vga", 9, 2, 640, 480, 16, 10000, 3, 0x12, 0x08, 0x10, 25, 25, 30, 0},
    {"ega", 3, 1, 640, 350, 16, 13714, 3, 0x10, 0x04, 0x04, 25, 25, 0, 0},
    {"mcga", 2, 5, 640, 480, 2, 10000, 3, 0x11, 0x10, 0x10, 0, 0, 0, 0},
    {"cga", 1, 4, 640, 200, 2, 24000, 3, 0x06, 0x02, 0x02, 0, 0, 0, 0},
    {"hercules", 7, 0, 720, 348, 2, 15517, 7, 7, 0x20, 0x01, 0, 0, 0, 24},
    {"none", 0, 0, 0, 0, 0, 0, 3, 3, 0x00, 0x00, 0, 0, 0, 0},
};

TEST(Cards, EveryAdapterThroughBothLibraries) {
    for (const CardExpect& e : expected) {
        bktest::Run run;
        run.program = "platform_tests";
        run.args = {"--gtest_filter=CardChild.*"};
        run.env = {{"BASINKIT_CARD", e.card},
                   {"BASINKIT_CHILD_CARD", e.card},
                   {"BASINKIT_INPUT", "script"}};
        run.files = {{"script", "key a\nkey b\n"}};
        bktest::RunResult r = bktest::run(run);
        EXPECT_EQ(r.status, 0) << e.card << "\n" << r.out;
        EXPECT_NE(r.out.find("[  PASSED  ] 2 tests."), std::string::npos) << e.card << "\n"
                                                                          << r.out;
    }
}

const CardExpect* child_card() {
    const char* c = std::getenv("BASINKIT_CHILD_CARD");
    if (!c) return nullptr;
    for (const CardExpect& e : expected)
        if (std::string(e.card) == c) return &e;
    return nullptr;
}

TEST(CardChild, GraphicProgramsLibrary) {
    const CardExpect* e = child_card();
    if (!e) GTEST_SKIP() << "run by Cards.EveryAdapterThroughBothLibraries";
    EXPECT_EQ(pc::video_mode_byte(), e->text_byte);
    pc::Detected d = pc::detect_graph();
    EXPECT_EQ(d.driver, e->driver);
    EXPECT_EQ(d.mode, e->mode);
    if (e->driver == 0) {
        EXPECT_EQ(pc::init_graph(9, 2), pc::graph_not_detected);
        EXPECT_EQ(pc::graph_error_text(pc::graph_not_detected), "Graphics hardware not detected");
        EXPECT_FALSE(pc::in_graphics());
        return;
    }
    EXPECT_EQ(pc::init_graph(d.driver, d.mode + 1), pc::graph_invalid_mode);
    ASSERT_EQ(pc::init_graph(d.driver, d.mode), pc::graph_ok);
    EXPECT_TRUE(pc::in_graphics());
    EXPECT_EQ(pc::video_mode_byte(), e->graphics_byte);
    pc::set_video_mode_byte(6);  // as the frame's Hercules fix does
    EXPECT_EQ(pc::video_mode_byte(), 6);
    pc::Graphics& g = pc::graphics();
    EXPECT_EQ(g.max_x(), e->width - 1);
    EXPECT_EQ(g.max_y(), e->height - 1);
    EXPECT_EQ(g.max_colour(), e->colours - 1);
    EXPECT_EQ(g.xasp(), 10000);
    EXPECT_EQ(g.yasp(), e->yasp);
    // A stage's settings do not outlive the mode.
    g.set_viewport(10, 10, 20, 20, false);
    g.set_colour(0);
    g.set_palette(0, 7);
    g.put_pixel(0, 0, 1);
    pc::restore_crt_mode();
    EXPECT_FALSE(pc::in_graphics());
    pc::set_graph_mode(d.mode);
    EXPECT_TRUE(pc::in_graphics());
    EXPECT_EQ(g.viewport().left, 0);
    EXPECT_EQ(g.colour(), e->colours - 1);
    EXPECT_EQ(g.palette(), pc::default_palette(e->colours));
    EXPECT_EQ(g.get_pixel(10, 10), 0);
    pc::close_graph();
    EXPECT_FALSE(pc::in_graphics());
    EXPECT_EQ(pc::video_mode_byte(), e->text_byte);
}

TEST(CardChild, ConsoleProgramsLibrary) {
    const CardExpect* e = child_card();
    if (!e) GTEST_SKIP() << "run by Cards.EveryAdapterThroughBothLibraries";
    namespace v = pc::video;
    v::Config c = v::config();
    EXPECT_EQ(c.adapter, e->video_adapter);
    EXPECT_EQ(c.monitor, e->video_monitor);
    EXPECT_EQ(c.mode, v::start_mode);
    EXPECT_FALSE(v::graphics_on());
    EXPECT_EQ(v::set_mode(v::ega_mono), e->rows15);
    EXPECT_EQ(v::set_mode(v::ega_colour), e->rows16);
    EXPECT_EQ(v::set_mode(v::hercules_mono), e->rows8);
    EXPECT_EQ(v::set_mode(v::vga_colour), e->rows18);
    EXPECT_EQ(v::set_mode(v::start_mode), 25);
    EXPECT_FALSE(v::graphics_on());
    int best = e->rows18   ? v::vga_colour
               : e->rows16 ? v::ega_colour
               : e->rows8  ? v::hercules_mono
                           : 0;
    if (!best) return;
    // The screen is hidden in the start mode, not forgotten: the input goes on where it was.
    ASSERT_NE(v::set_mode(best), 0);
    EXPECT_EQ(pc::video_mode_byte(), best == v::hercules_mono ? 7 : best);
    EXPECT_EQ(pc::read_key().ch, 'a');
    v::set_mode(v::start_mode);
    ASSERT_NE(v::set_mode(best), 0);
    EXPECT_EQ(pc::read_key().ch, 'b');
    c = v::config();
    EXPECT_EQ(c.mode, best);
    EXPECT_EQ(c.xpixels, best == v::hercules_mono ? 720 : 640);
    int top = c.colours - 1;
    // The drawing colour a mode starts with is its highest; higher ones select it.
    EXPECT_EQ(v::colour(), top);
    EXPECT_EQ(v::set_colour(99), top);
    EXPECT_EQ(v::colour(), top);
    EXPECT_EQ(v::set_colour(1), top);
    // An outline, a fill inside it, and a fill that starts on the outline.
    v::rectangle(false, 10, 10, 50, 40);
    v::set_colour(0);
    EXPECT_EQ(v::flood_fill(10, 10, 1), 0);
    EXPECT_EQ(v::flood_fill(-5, 20, 1), 0);
    v::set_colour(top);
    const uint8_t mask[8] = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    v::set_fill_mask(mask);
    EXPECT_EQ(v::flood_fill(30, 20, 1), 1);
    pc::Graphics& g = pc::graphics();
    EXPECT_EQ(g.get_pixel(30, 20), top);  // row 20: a set row of the mask
    EXPECT_EQ(g.get_pixel(30, 21), 0);
    EXPECT_EQ(g.get_pixel(60, 20), 0);  // outside the outline
    v::set_fill_mask(nullptr);
    v::ellipse(true, 100, 100, 120, 110);
    EXPECT_EQ(g.get_pixel(110, 105), top);
    v::move_to(200, 5);
    v::line_to(210, 5);
    v::line_to(210, 8);
    EXPECT_EQ(g.get_pixel(205, 5), top);
    EXPECT_EQ(g.get_pixel(210, 7), top);
    // Text on the mode's grid paints whole cells: a blank clears what lies beneath.
    int cw = best == v::hercules_mono ? 9 : 8, ch = best == v::vga_colour ? 16 : 14;
    v::rectangle(true, 0, 0, 100, 100);
    v::set_text_colour(15);
    v::set_text_position(2, 3);
    v::out_text(" \xDB");
    EXPECT_EQ(g.get_pixel(2 * cw + 3, ch + 3), 0);    // the blank at row 2, column 3
    EXPECT_EQ(g.get_pixel(3 * cw + 3, ch + 3), top);  // the block beside it
    EXPECT_EQ(g.get_pixel(2 * cw - 1, ch + 3), top);  // left of the cells: untouched
    EXPECT_EQ(v::set_mode(v::start_mode), 25);
    EXPECT_FALSE(pc::in_graphics());
}

}  // namespace
