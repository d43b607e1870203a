/*
 * Types scripted keys into the number field, the yes/no field and the window form, and checks the
 * values returned and the text left on the screen. Each test runs in a child process, because the
 * fields read the PC's keyboard and write to its text screen. The child prints its results, and
 * the parent compares that output and the snapshots taken while keys were still being read. The
 * script has to match the fields key by key: one key too many or too few shifts everything after
 * it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "child.h"
#include "common/frame/dialog.h"
#include "common/frame/globals.h"
#include "common/frame/numbers.h"
#include "platform/textcon.h"

namespace frame {
namespace {

using frametest::inchild;

// All cases share one child: their keys are joined into one script, and editnumber is called once
// for each case, every time with the old value 7.5.
TEST(NumberField, Entry) {
    struct Case {
        const char* script;  // the keys of one field, Enter at the end
        double value;        // the old value is 7.5
    } cases[] = {
        {"text -12.5\n", -12.5},
        {"text 1.2.3\n", 1.23},                      // a second point is refused
        {"text +-5\n", 5},                           // a sign only as the first character
        {"text 1.\nkey Backspace\ntext .5\n", 1.5},  // backspace over the point allows one
        {"text 123456789\n", 12345678},              // eight characters
        {"", 7.5},                                   // nothing typed keeps the value
        {"text -\n", 0},
        {"text .\n", 0},
        {"key Alt+N Alt+C Alt+X F8 Right\ntext 2\n", 2},  // extended keys are ignored
        {"key Backspace\ntext 3\n", 3},
        {"text 12\nkey Backspace Backspace Backspace\ntext 4\n", 4},
    };
    std::string script;
    for (const Case& c : cases) script += std::string(c.script) + "key Enter\n";
    auto o = inchild({.script = script}, [&cases] {
        pc::text_window(31, 1, 40, 25);
        for (size_t i = 0; i < std::size(cases); ++i) std::printf("%g\n", editnumber(7.5));
    });
    std::string want;
    char line[64];
    for (const Case& c : cases) {
        // The same %g as in the child. It keeps six digits, yet the length limit still shows:
        // 12345678 prints as 1.23457e+07, while a ninth digit let through would give 1.23457e+08.
        std::snprintf(line, sizeof line, "%g\n", c.value);
        want += line;
    }
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, want);
}

// While typing, the entry is filled up with underscores to eight characters; Enter replaces it by
// the number with two decimals and moves the cursor to the next line. Backspace takes the point
// away again, so "-12." ends as -12.
TEST(NumberField, EchoAndResult) {
    auto o = inchild({.script = "text -1\nsnapshot typing\ntext 2.\nkey Backspace\n"
                                "snapshot back\nkey Enter\n"},
                     [] {
                         pc::text_window(31, 6, 40, 14);
                         editnumber(0);
                         // Characters 30 to 39 of a row are the columns 31 to 40 of the window;
                         // where_x and where_y count from the window's corner, so 1,2 is screen
                         // row 7.
                         std::printf("[%s][%s] %d,%d\n", frametest::row(6).substr(30, 10).c_str(),
                                     frametest::row(7).substr(30, 10).c_str(), pc::where_x(),
                                     pc::where_y());
                     });
    EXPECT_EQ(o.out, "[   -12.00 ][          ] 1,2\n");
    EXPECT_NE(o.snaps["typing.txt"].find(" -1______"), std::string::npos);
    EXPECT_NE(o.snaps["back.txt"].find(" -12_____"), std::string::npos);
}

// One key settles a field: y gives yes, Enter keeps the old value, and x is passed over. The
// extended keys carry the codes of n (Alt+F7) and Y (Shift+F6) as their second byte, which must
// not count as an answer.
TEST(YesNoField, Keys) {
    auto o = inchild({.script = "key y\nkey Enter\nkey Alt+F7 x n\nkey Shift+F6 Enter\n"}, [] {
        pc::text_window(31, 6, 40, 14);
        const bool a = edityesno(false, true);
        const bool b = edityesno(true, true);
        const bool c = edityesno(true, true);
        const bool d = edityesno(false, true);
        const bool e = edityesno(true, false);  // reads no key
        std::printf("%d %d %d %d %d\n", a, b, c, d, e);
        for (int r = 6; r <= 10; ++r)
            std::printf("[%s]\n", frametest::row(r).substr(30, 10).c_str());
    });
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out,
              "1 1 0 0 1\n"
              "[        Y ]\n[        Y ]\n[        N ]\n[        N ]\n[        Y ]\n");
}

// The window has the drawing area's shape from the start: 30 * 5/6 = 25.
void startvalues() {
    screenaspect = 5.0 / 6.0;
    xmin = 0, xmax = 30, ymin = 0, ymax = 25;
    scaling = 1;
    natborder = true, numborder = true, stationson = false;
}

TEST(WindowDialog, NRepeatsThePassAndMinXNotBelowMaxXGivesTheNotice) {
    const std::string script =
        "snapshot form\n"
        // pass 1, answered N: everything typed is discarded
        "text 5\nkey Enter\ntext 10\nkey Enter\nkey Enter\ntext 2\nkey Enter\nkey n Enter\n"
        "key n\n"
        // pass 2: Min X 20 >= Max X 10, answered Y: the notice, any key
        "text 20\nkey Enter\ntext 10\nkey Enter\nkey Enter\nkey Enter\nkey Enter n\nkey y\n"
        "snapshot notice\nkey Space\n"
        // pass 3: accepted
        "text 2\nkey Enter\ntext 14\nkey Enter\ntext -1\nkey Enter\ntext 0.5\nkey Enter\n"
        "key n Enter\nkey y\n";
    auto o = inchild({.script = script}, [] {
        startvalues();
        definewindow(true, true, false);
        std::printf("%g %g %g %g %g %d %d %d\n", xmin, xmax, ymin, ymax, scaling, natborder,
                    numborder, stationson);
    });
    EXPECT_EQ(o.status, 0);
    // Max Y is never typed but follows from the width: -1 + (14 - 2) * 5/6 = 9. The numeric border
    // is still on although pass 2 answered n there, so a pass that ends in the notice is discarded
    // like one answered N.
    EXPECT_EQ(o.out, "2 14 -1 9 0.5 0 1 0\n");
    const std::string form = o.snaps["form.txt"];
    // Snapshot files hold the box characters as UTF-8, whereas row returns the screen's CP437
    // bytes, as the next test compares them.
    for (const char* s :
         {"╒═════════════════════ Define window ═╕", "│   Min X:       0.00 ",
          "│   Max X:      30.00 ", "│   Min Y:       0.00 ", "│   Max Y:      25.00 ",
          "│   Scaling:     1.00 ", "│   Natural border: Y ", "│   Numeric border: Y ",
          "│   Meas. stations: N ", "╘═════════════════════════════════════╛"})
        EXPECT_NE(form.find(s), std::string::npos) << s << "\n" << form;
    EXPECT_NE(o.snaps["notice.txt"].find("Min X  >=  Max X"), std::string::npos);
}

// Without the scaling line the box takes the 11 rows 4 to 14; rows 15 and 16 are read too, to show
// that nothing is written below it.
TEST(WindowDialog, TheIsolineViewersFormHasNoScaling) {
    auto o = inchild({}, [] {
        startvalues();
        windowform(false);
        for (int r = 4; r <= 16; ++r) std::printf("%s\n", frametest::row(r).substr(4, 39).c_str());
    });
    const std::string side = "\xB3" + std::string(37, ' ') + "\xB3";
    // The box is 37 columns wide inside: three blanks, the label with its value, and blanks up to
    // the right side.
    auto line = [&](const std::string& label) {
        return "\xB3   " + label + std::string(37 - 3 - label.size(), ' ') + "\xB3";
    };
    EXPECT_EQ(o.out, "\xD5" + std::string(21, '\xCD') + " Define window " + std::string(1, '\xCD') +
                         "\xB8\n" + side + "\n" + line("Min X:       0.00 ") + "\n" +
                         line("Max X:      30.00 ") + "\n" + line("Min Y:       0.00 ") + "\n" +
                         line("Max Y:      25.00 ") + "\n" + line("Natural border: Y ") + "\n" +
                         line("Numeric border: Y ") + "\n" + line("Meas. stations: N ") + "\n" +
                         side + "\n" + "\xD4" + std::string(37, '\xCD') + "\xBE\n" +
                         std::string(39, ' ') + "\n" + std::string(39, ' ') + "\n");
}

}  // namespace
}  // namespace frame
