#include "common/frame/cursor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>

#include "child.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/mouse.h"
#include "common/frame/startup.h"
#include "platform/graph.h"
#include "platform/machine.h"

namespace frame {
namespace {

TEST(Cursor, MoveRule) {
    // From the water knot (5, 5) on a 10 x 8 grid; `water` lists the other water knots.
    struct Case {
        int ti, tj;
        std::set<std::pair<int, int>> water;
        int i, j;
    } cases[] = {
        {6, 6, {{6, 6}}, 6, 6},          // the target itself
        {6, 6, {{6, 5}, {5, 6}}, 6, 5},  // land: only the column
        {6, 6, {{5, 6}}, 5, 6},          // column on land too: only the row
        {6, 6, {}, 5, 5},                // nowhere to go
        {-1, 5, {{0, 5}}, 5, 5},         // off the grid on each side
        {10, 5, {}, 5, 5},
        {5, -1, {}, 5, 5},
        {5, 8, {}, 5, 5},
        {9, 7, {{9, 7}}, 9, 7},  // the last knot is inside
        {0, 0, {{0, 5}, {5, 0}}, 0, 5},
    };
    for (const Case& c : cases) {
        auto water = [&](int i, int j) { return (i == 5 && j == 5) || c.water.count({i, j}); };
        int i = 5, j = 5;
        movecell(c.ti, c.tj, 10, 8, i, j, water);
        EXPECT_EQ(std::make_pair(i, j), std::make_pair(c.i, c.j)) << c.ti << "," << c.tj;
    }
}

TEST(Cursor, StartKnot) {
    struct Case {
        int nx, ny;
        std::set<std::pair<int, int>> water;
        bool found;
        int i, j;
    } cases[] = {
        {9, 7, {{4, 3}, {4, 4}}, true, 4, 3},  // the centre itself
        {9, 7, {{2, 3}, {6, 3}}, true, 2, 3},  // two left: the first step of the second ring
        {9, 7, {{6, 3}}, true, 6, 3},          // two right: the second ring's right side
        {9, 7, {{3, 5}, {5, 5}}, true, 3, 5},  // the first ring walks up first
        {5, 4, {{0, 0}}, true, 0, 0},          // the far corner
        {1, 6, {{0, 0}}, true, 0, 0},          // one knot wide
        {9, 7, {}, false, 0, 0},               // none: the rings end
        // A 7 x 5 grid, centre (3, 2).
        {7, 5, {{3, 2}}, true, 3, 2},
        {7, 5, {{1, 2}, {5, 4}}, true, 1, 2},  // the first step of the second square
        {7, 5, {{4, 3}}, true, 4, 3},
        {7, 5, {{2, 3}, {4, 3}}, true, 2, 3},  // up the left edge before along the top
        {7, 5, {{6, 0}}, true, 6, 0},          // squares clipped at the edges
        {2, 80, {{0, 79}}, true, 0, 79},
        {7, 5, {}, false, 0, 0},
        {1, 1, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int i = -1, j = -1;
        const bool found = startknot(
            c.nx, c.ny,
            [&](int a, int b) {
                return c.water.count({a, b}) > 0;
            },
            i, j);
        EXPECT_EQ(found, c.found) << c.nx << "x" << c.ny;
        if (found) {
            EXPECT_EQ(std::make_pair(i, j), std::make_pair(c.i, c.j)) << c.nx << "x" << c.ny;
        }
    }
}

TEST(Cursor, StepsOfTheCursorKeys) {
    const int want[][3] = {{71, -1, 1}, {72, 0, 1},   {73, 1, 1},  {75, -1, 0},
                           {77, 1, 0},  {79, -1, -1}, {80, 0, -1}, {81, 1, -1}};
    for (const auto& w : want) {
        int di = 9, dj = 9;
        EXPECT_TRUE(cursorstep(w[0], di, dj));
        EXPECT_EQ(di, w[1]);
        EXPECT_EQ(dj, w[2]);
    }
    int di = 0, dj = 0;
    for (int scan : {23, 28, 74, 76, 78, 82, 0}) EXPECT_FALSE(cursorstep(scan, di, dj)) << scan;
}

// A picture of every colour on the screen, then the drawing area as the viewport.
void busypicture() {
    pc::Graphics& g = pc::graphics();
    for (int y = 0; y <= yfull; ++y)
        for (int x = 0; x <= xfull; ++x) g.put_pixel(x, y, (x * 7 + y * 3 + x * y) % (maxcol + 1));
    drawingarea();
    hcur = static_cast<int>(5.0 / aspect);
}

// Drawing the cursor and taking it away again leaves every pixel as it was, wherever the
// cursor stands: inside, on the edges of the drawing area and partly off the screen.
TEST(Cursor, DrawingAndErasingRestoresThePicture) {
    for (const char* card : {"vga", "ega", "cga"}) {
        auto o = frametest::inchild({.card = card}, [] {
            init(25);
            pc::set_graph_mode(graphmode);
            busypicture();
            const std::vector<uint8_t> before = pc::Machine::get().framebuffer().pixels;
            // In the drawing area, partly outside it; then over the whole screen, partly
            // off it.
            const int spots[][3] = {{xscreen / 2, yscreen / 2, 0},
                                    {0, 0, 0},
                                    {xscreen, yscreen, 0},
                                    {-3, 7, 0},
                                    {5, -1, 0},
                                    {-2, 7, 1},
                                    {5, -1, 1},
                                    {xfull + 3, 9, 1},
                                    {20, yfull + 1, 1},
                                    {-1, -1, 1}};
            for (const auto& s : spots) {
                if (s[2]) pc::graphics().set_viewport(0, 0, xfull, yfull, true);
                xcur = s[0], ycur = s[1];
                drawcursor();
                const auto& fb = pc::Machine::get().framebuffer();
                const bool changed = fb.pixels != before;
                erasecursor();
                std::printf("%d%d", changed, fb.pixels == before);
            }
            drawingarea();
            // The centre is shown inverted.
            xcur = 30, ycur = 20;
            const int under = pc::graphics().get_pixel(30, 20);
            drawcursor();
            std::printf(" %d %d\n", hcur, pc::graphics().get_pixel(30, 20) == (under ^ maxcol));
        });
        const char* hcurs = card[0] == 'v' ? "5" : card[0] == 'e' ? "3" : "2";
        EXPECT_EQ(o.out, std::string("11111111111111111111 ") + hcurs + " 1\n") << card;
    }
}

// gotocell redraws the cursor and calls the panel routine after every try, also when the
// cursor stays; the mouse is put on the cursor, which is the last position, held on the
// screen as the driver holds its own.
TEST(Cursor, GotocellDrawsCallsThePanelAndPutsTheMouseOnTheCursor) {
    auto o = frametest::inchild({.mouse = true}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        mouseflag = mousereset()->status & 0xFF;
        busypicture();
        nx = 4, ny = 3;
        water = {1, 1, 0, /**/ 0, 1, 0, /**/ 1, 1, 1, /**/ 0, 0, 1};
        xmin = 2, xmax = 2 + 426 * 0.01, ymin = 0;  // knots 0 and 1 lie left of the screen
        pictureview();
        icell = jcell = 1;
        auto panel = [] {
            std::printf("(%d,%d @%d,%d last %d,%d) ", icell, jcell, xcur, ycur, lastx, lasty);
        };
        gotocell(2, 2, panel);  // water
        erasecursor();
        gotocell(3, 0, panel);  // land, (3, 2) is water: only the column, to (3, 2)
        erasecursor();
        gotocell(-1, 0, panel);  // off the grid: stays
        erasecursor();
        gotocell(0, 0, panel);  // left of the screen: the driver holds x at 0
        const MousePositionRecord* at = mousestatus();
        std::printf("now %d,%d\n", at->x, at->y);
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "(2,2 @0,155 last 0,155) (3,2 @100,155 last 100,155) (3,2 @100,155 last 100,155) "
              "(0,0 @-199,355 last 0,355) now 0,355\n");
}

// The browsers' loop: mouse motion of 3 pixels right moves 3 knots, 2 pixels up moves 2 knots
// up; the cursor keys step; extended keys whose second byte is C (F9) do not end it.
TEST(Cursor, BrowseByMouseAndKeys) {
    // The first mouse poll is browse's read of the position it set; a motion of 0 is none.
    const char* script =
        "move 0 0\nmove 0 0\nmove 3 0\nkey Up F9 Alt+C Space\nmove 0 -2\nkey End\nkey c\n";
    auto o = frametest::inchild({.script = script, .mouse = true}, [] {
        init(25);
        pc::set_graph_mode(graphmode);
        mouseflag = mousereset()->status & 0xFF;
        hcur = 5;
        nx = ny = 10;
        water.assign(100, 1);
        xmin = 0, xmax = 9, ymin = 0;
        pictureview();
        auto panel = [] { std::printf("(%d,%d)", icell, jcell); };
        gotocell(5, 5, panel);
        browse(panel);
        std::printf("\n");
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "(5,5)(8,5)(8,6)(8,8)(7,7)\n");
}

}  // namespace
}  // namespace frame
