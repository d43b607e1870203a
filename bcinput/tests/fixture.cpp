/*
 * Runs the bcinput program on a set of files with scripted keys and looks up pixels in the
 * snapshots it leaves. run keeps the run's directory in the result, from which Bc::snap loads a
 * picture by name. Mapping then turns knots into pixels with the program's own world functions,
 * and at reads the colour there.
 */
#include "bcinput/tests/fixture.h"

#include <gtest/gtest.h>

#include "bcinput/world.h"
#include "platform/snapshot.h"

namespace bctest {

// A basin of 8 by 6 knots, one line per I: a ring of 2s round water at I 3 to 6, J 3 and 4.
// INDCOL.DAT gives only two values, so water 3 and marker 12 come from the defaults. With (8 + 3)
// / 2 = 5, only the third location, (5, 5), has the picture drawn afresh.
bktest::Files fixture() {
    return {
        {"ZATON.AUX",
         "   8   6   0.250\n000000\n022220\n021120\n021120\n021120\n021120\n022220\n000000\n"},
        {"BOUNCON.AUX", "4 3 0\n6,4,0\n5 5 0\n"},
        {"INDCOL.DAT", " 1 14\n"},
        // A vector from knot (3, 4) to (4, 4); the one after the border record, from (6, 3) to
        // (6, 4), is not drawn.
        {"CRTEZ.AUX",
         " Fixture\n   0.00   0.00   7.00   5.00  10.00   1.00\n"
         "   2.00   3.00   3.00   3.00 1\n   0.00   0.00   0.00   0.00 0\n"
         "   5.00   2.00   5.00   3.00 1\n"},
    };
}

pc::Framebuffer Bc::snap(const std::string& name) const {
    pc::Framebuffer fb;
    EXPECT_TRUE(pc::read_png(dir + "/" + name + ".png", fb)) << "no snapshot " << name;
    return fb;
}

Bc run(const bktest::Files& files, const std::string& script, const std::string& stdin_text,
       const std::map<std::string, std::string>& env) {
    bktest::Run r;
    r.program = "bcinput";
    r.files = files;
    r.files["script.in"] = script;
    r.input = stdin_text;
    r.env = {{"BASINKIT_DISPLAY", "headless"},
             {"BASINKIT_INPUT", "script.in"},
             {"BASINKIT_SNAPSHOTS", "."},
             {"BASINKIT_CARD", "vga"}};
    // Applied last, so a test's own settings replace the defaults above.
    for (const auto& [k, v] : env) r.env[k] = v;
    Bc out;
    out.result = bktest::run(r, &out.dir);
    return out;
}

pc::Point Mapping::knot(float i, float j) const {
    // Sets the screen globals of the test process and leaves them changed; they must be in place
    // before set_world and the conversions that use them.
    bcinput::screen.MAXX = static_cast<int16_t>(maxx);
    bcinput::screen.MAXY = static_cast<int16_t>(maxy);
    bcinput::screen.ASPECT = aspect;
    bcinput::set_world(nx);
    return {bcinput::WXTOSX(i * bcinput::cell_width()), bcinput::WYTOSY(j * bcinput::cell_height)};
}

int at(const pc::Framebuffer& fb, pc::Point p) {
    if (p.x < 0 || p.y < 0 || p.x >= fb.width || p.y >= fb.height) return -1;
    return fb.at(p.x, p.y);
}

// Rows and columns count from 1: row 2 with cell_h 16 covers y 16 to 31. The cell must lie within
// the picture, as no bounds are checked here.
bool cell_lit(const pc::Framebuffer& fb, int row, int col, int cell_w, int cell_h) {
    for (int y = (row - 1) * cell_h; y < row * cell_h; ++y)
        for (int x = (col - 1) * cell_w; x < col * cell_w; ++x)
            if (fb.at(x, y) != 0) return true;
    return false;
}

const char* const notice_transcript = "\n\n\n\n\n\n\n\n\nPress ENTER to continue \n\n";

}  // namespace bctest
