/*
 * Checks the message box by running it in child processes with scripted keys and comparing screen
 * cells, return values and exit codes. Expected rows are built as 80-character strings in CP437,
 * the form frametest::row gives, with the attributes as a parallel string that hex turns into
 * printbox's format. Calls that end the program are judged by the child's exit status and by what
 * its exit routines print or its snapshots hold.
 */
#include "common/frame/msgbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "child.h"
#include "common/frame/startup.h"
#include "platform/textcon.h"

namespace frame {
namespace {

using frametest::inchild;

// Rows 23 to 25: the characters, then the attributes in hex.
void printbox() {
    for (int r = 23; r <= 25; ++r) std::printf("%s\n", frametest::row(r).c_str());
    for (int r = 23; r <= 25; ++r) {
        for (int c = 1; c <= 80; ++c) std::printf("%02X", frametest::attrat(c, r));
        std::printf("\n");
    }
}

std::string hex(const std::string& attrs) {
    std::string s;
    char two[3];
    // Taking each character as unsigned keeps an attribute of 80h or more from being
    // sign-extended, which would print as more than two digits.
    for (unsigned char a : attrs) {
        std::snprintf(two, sizeof two, "%02X", a);
        s += two;
    }
    return s;
}

TEST(MessageBox, CellByCell) {
    // The window starts at screen column 2, so its column c is screen column c + 1, which is index
    // c in a row string counted from 0. That is why column serves directly as the replace
    // position: 67 is screen column 68, index 67.
    struct Kind {
        char kind;
        std::string tag;
        int column;  // of the window, which starts at screen column 2
        unsigned char attr;
    } kinds[] = {
        {'e', "  ERROR  ", 67, 0x4F},
        {'m', "  Press any key ... ", 56, 0x3F},
        {'q', "  Y or N  ", 66, 0x3F},
        {'x', "", 0, 0x0F},  // another letter: no tag and no text
    };
    for (const Kind& k : kinds) {
        const char kind = k.kind;
        auto o = inchild({}, [kind] {
            pc::text_attr(15);
            msgbox(kind, "Some text");
            printbox();
        });
        std::string top = " \xD5" + std::string(76, '\xCD') + "\xB8 ";
        std::string middle = " \xB3" + std::string(76, ' ') + "\xB3 ";
        const std::string bottom = " \xD4" + std::string(76, '\xCD') + "\xBE ";
        // Screen column 1 lies outside the box's window and keeps attribute 07h; the other 79
        // cells are cleared in the 0Fh set by text_attr(15).
        std::string topattr = "\x07" + std::string(79, '\x0F');
        const std::string attr = "\x07" + std::string(79, '\x0F');
        if (!k.tag.empty()) {
            top.replace(k.column, k.tag.size(), k.tag);
            // The tag changes only the background: 4 over the foreground 15 gives 4Fh, 3 gives
            // 3Fh.
            topattr.replace(k.column, k.tag.size(), k.tag.size(), static_cast<char>(k.attr));
            EXPECT_EQ(k.column + k.tag.size(), 76u) << "every tag ends at column 75";
            middle.replace(7, 9, "Some text");
        }
        EXPECT_EQ(o.out, top + "\n" + middle + "\n" + bottom + "\n" + hex(topattr) + "\n" +
                             hex(attr) + "\n" + hex(attr) + "\n")
            << kind;
    }
}

TEST(MessageBox, ATextLongerThanItsRowIsCutAtTheFrame) {
    // 17 + 60 + 1 = 78 characters, 7 more than the 71 that fit between text column 7 and the
    // frame's right side at column 78, so six x's and the full stop are lost.
    const std::string text = "Initgraph error: " + std::string(60, 'x') + ".";
    auto o = inchild({}, [&text] {
        msgbox('e', text);
        for (int r = 24; r <= 25; ++r) std::printf("%s\n", frametest::row(r).c_str());
    });
    const std::string middle = " \xB3     " + text.substr(0, 71) + "\xB3 ";
    const std::string bottom = " \xD4" + std::string(76, '\xCD') + "\xBE ";
    EXPECT_EQ(o.out, middle + "\n" + bottom + "\n");
}

TEST(MessageBox, QuestionsTakeOnlyYOrNAndPutTheWindowBack) {
    // Enter, Esc and extended keys whose second byte is a letter (Shift+F6 'Y', Alt+F7 'n')
    // leave the question waiting.
    auto o = inchild({.script = "key Enter Esc Shift+F6 Alt+F7 y\nkey n\nkey Alt+X\nkey Y\n"}, [] {
        // A viewer's own question is added to the shared table before err is called with its code.
        msgtexts[msgcode('q', '2')] = "Do you wish to see values ?";
        pc::text_window(10, 5, 50, 15);
        pc::goto_xy(3, 4);
        const int a = err(msgcode('q', '2'));
        const int b = err(msgcode('q', '1'));
        // Alt+X must be used up by this one read; if half of it were left over, the next question
        // would not find Y as its next key. The result is the character '1', hence the %c.
        const int c = err(msgcode('m', '1'));  // one key, any key
        const int d = err(msgcode('q', '1'));
        const auto w = pc::text_screen().window_box();
        std::printf("%d %d %c %d at %d,%d window %d %d %d %d [%s]\n", a, b, c, d, pc::where_x(),
                    pc::where_y(), w[0], w[1], w[2], w[3],
                    frametest::row(23).substr(0, 20).c_str());
    });
    // Row 23 held the top of the frame, so the twenty blanks show that the box was cleared;
    // position 3,4 is relative to the restored window.
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "1 0 1 1 at 3,4 window 10 5 50 15 [" + std::string(20, ' ') + "]\n");
}

TEST(MessageBox, AnErrorNamesItsFileAndEndsWith255ThroughTheExitRoutine) {
    auto o = inchild({.script = "snapshot box\nkey Space\n"}, [] {
        pc::text_screen();
        std::atexit([] {  // registered before init's exit routine: runs after it
            std::printf("after: %d [%s]\n", pc::text_attribute(), frametest::row(24).c_str());
        });
        init(25);
        err(msgcode('e', '3'), "CRTEZ.AUX");
        // Missing from the expected output, which shows that err does not come back after an
        // error.
        std::printf("returned\n");
    });
    EXPECT_EQ(o.status, 255);
    EXPECT_EQ(o.out, "after: 7 [" + std::string(80, ' ') + "]\n");
    // The snapshot file holds the frame as Unicode characters, unlike the CP437 bytes of
    // frametest::row.
    EXPECT_NE(o.snaps["box.txt"].find("│     Unable to open file 'CRTEZ.AUX'."), std::string::npos)
        << o.snaps["box.txt"];
    EXPECT_NE(o.snaps["box.txt"].find("  ERROR  ══╕"), std::string::npos);
}

TEST(MessageBox, TheErrorFormAlone) {
    // F9 is an extended key, and a single one is enough to end the box.
    auto o = inchild({.script = "key F9\n"}, [] {
        init(24);
        fatalbox("Invalid program parameter.");
    });
    EXPECT_EQ(o.status, 255);
}

}  // namespace
}  // namespace frame
