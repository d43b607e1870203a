// Whole runs of bcinput on the small basin, headless.
#include <gtest/gtest.h>

#include <string>

#include "bcinput/tests/fixture.h"

namespace bctest {
namespace {

using bktest::crlf;

// Colour indices the first test expects on its VGA screen; the test of the modes has its own,
// since they change with the card and the colour files.
constexpr int water = 3, outline = 15, vector = 1, marker = 12, itx = 14;

// Each location takes one Enter for the box on the picture, then the value and an Enter that ends
// it. For (6, 4) the typed 12 loses its 2 to Backspace and gains a 5, hence 15 in the record.
TEST(BcinputRun, ValuesTypedOnThePictureGoToConflx) {
    const Bc r = run(fixture(),
                     "snapshot first\nkey Enter\ntext 12.5\nkey Enter\n"
                     "snapshot second\nkey Enter\ntext 12\nkey Backspace\nsnapshot erased\n"
                     "key 5 Enter\nsnapshot third\nkey Enter\ntext 0\nkey Enter\n",
                     "\n");
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.result.err, "");
    EXPECT_EQ(r.result.out, std::string(notice_transcript) + "\n");
    // A typed zero is a value like the others and gets its record. The records follow the order of
    // the location list.
    EXPECT_EQ(r.result.files.at("CONFLX.AUX"),
              crlf("   4   3 0.1250E+02\n   6   4 0.1500E+02\n   5   5 0.0000E+00\n"));

    const Mapping m;
    const pc::Framebuffer first = r.snap("first");
    ASSERT_EQ(first.width, 640);
    EXPECT_EQ(at(first, m.knot(6, 3.5f)), water) << "no vector after the border record";
    EXPECT_EQ(at(first, m.knot(3.5f, 4)), vector);
    EXPECT_EQ(at(first, m.knot(4.5f, 2)), outline);
    EXPECT_EQ(at(first, m.knot(2, 3.5f)), outline);
    // The ring of boundary knots begins at I = 2, so both I = 1 and I = 1.5 lie outside it: the
    // first hits the frame line, the second bare background.
    EXPECT_EQ(at(first, m.knot(1, 3)), water) << "the frame, in the colour of the fill";
    EXPECT_EQ(at(first, m.knot(1.5f, 3)), 0) << "the fill stops at the outline";
    EXPECT_EQ(at(first, m.marker(4, 3)), marker);
    EXPECT_EQ(at(first, m.marker(6, 4)), water);
    // Text cells are counted from 1 here, so the lit cell 38 with a dark 37 fixes where the
    // message starts.
    EXPECT_TRUE(cell_lit(first, 7, 38)) << "Press ENTER";
    EXPECT_FALSE(cell_lit(first, 7, 37));
    // The corner cell is column 34, row 5; less one and times the 8 x 16 cell, plus an offset into
    // its line, that is pixel (267, 69).
    EXPECT_EQ(at(first, {(34 - 1) * 8 + 3, (5 - 1) * 16 + 5}), itx) << "the box's top line";

    // The picture kept for (6, 4), with the marker before; redrawn for (5, 5).
    const pc::Framebuffer second = r.snap("second");
    EXPECT_EQ(at(second, m.marker(4, 3)), marker);
    EXPECT_EQ(at(second, m.marker(6, 4)), marker);
    const pc::Framebuffer third = r.snap("third");
    // Markers are not redrawn with the picture, so the loss of both earlier ones shows that a new
    // picture was made.
    EXPECT_EQ(at(third, m.marker(4, 3)), water);
    EXPECT_EQ(at(third, m.marker(6, 4)), water);
    EXPECT_EQ(at(third, m.marker(5, 5)), marker);

    // Backspace takes the 2 off the screen: the field from column 46 on holds only the 1.
    const pc::Framebuffer erased = r.snap("erased");
    EXPECT_FALSE(cell_lit(erased, 9, 45));
    EXPECT_TRUE(cell_lit(erased, 9, 46));
    EXPECT_FALSE(cell_lit(erased, 9, 47));
    EXPECT_TRUE(cell_lit(erased, 9, 32)) << "Enter in ppb:";
}

// The existing file has a lower-case name, so the check must ignore case. Its text stays as it
// was, no second file appears beside it, and the empty output shows that the refusal comes before
// the notice.
TEST(BcinputRun, AnExistingConflxIsRefusedBeforeAnyQuestion) {
    bktest::Files files = fixture();
    files["conflx.aux"] = "   1   1 0.1000E+01\r\n";
    const Bc r = run(files, "", "");
    EXPECT_EQ(r.result.status, 1);
    EXPECT_EQ(r.result.err, "error: CONFLX.AUX already exists\n");
    EXPECT_EQ(r.result.out, "");
    EXPECT_EQ(r.result.files.at("conflx.aux"), "   1   1 0.1000E+01\r\n");
    EXPECT_EQ(r.result.files.count("CONFLX.AUX"), 0u);
}

// The first Enter answers the box and the keys after it are refused by the field, so the next
// Enter ends an empty value. That and 1.2.3 are both incorrect, and each time the location starts
// again from its box. The three line ends on standard input serve the notice and the two error
// pauses.
TEST(BcinputRun, TheValueFieldTakesNineValueKeysAndNothingElse) {
    bktest::Files files = fixture();
    files["BOUNCON.AUX"] = "4 3 0\n";
    // Alt+B and Alt+N are extended keys with the scan codes 48 and 49, the codes of 0 and 1.
    const Bc r = run(files,
                     "key Enter Backspace Up F1 Alt+B Alt+N a - E e\nsnapshot nothing\n"
                     "key Enter\nkey Enter\ntext 1.2.3\nkey Enter\n"
                     "key Enter\ntext 123456789012\nsnapshot nine\nkey Enter\n",
                     "\n\n\n");
    ASSERT_EQ(r.result.status, 0) << r.result.err;
    // Only the first nine of the twelve typed digits count: 123456789 is written as 0.1235E+09,
    // where all twelve would give an exponent of 12.
    EXPECT_EQ(r.result.files.at("CONFLX.AUX"), crlf("   4   3 0.1235E+09\n"));
    const std::string again =
        "\n\n\n\n\nIncorrect real value. Try once again from the beginning!\n\n\n\n"
        "Press ENTER to continue \n\n";
    EXPECT_EQ(r.result.out, notice_transcript + again + again + "\n");

    // The field is columns 46 to 54; the cells on both sides are looked at too, so a refused key
    // that echoed next to it would show.
    for (int col = 45; col <= 56; ++col) EXPECT_FALSE(cell_lit(r.snap("nothing"), 9, col)) << col;
    const pc::Framebuffer nine = r.snap("nine");
    for (int col = 46; col <= 54; ++col) EXPECT_TRUE(cell_lit(nine, 9, col)) << col;
    EXPECT_FALSE(cell_lit(nine, 9, 55));
    EXPECT_FALSE(cell_lit(nine, 9, 56));
}

TEST(BcinputRun, ColourModeByCardColourFileAndMonochromeMarker) {
    struct Case {
        const char* what;
        const char* card;
        const char* indcol;  // null: none
        bool mono_file;
        int width, height;
        float aspect;
        int water, marker, frame;
    };
    // In the colour modes the frame has the colour of the water, and the third and fifth numbers
    // of INDCOL.DAT replace 3 and 12. MONO.GPH or a missing INDCOL.DAT gives water 0 with marker
    // and frame 15 on a VGA card; Hercules has 1 as its only lit index.
    const Case cases[] = {
        {"vga", "vga", " 1 14\n", false, 640, 480, 0.75f, 3, 12, 3},
        {"colours of the file", "vga", "1 14 5 1 9\n", false, 640, 480, 0.75f, 5, 9, 5},
        {"MONO.GPH", "vga", " 1 14\n", true, 640, 480, 0.75f, 0, 15, 15},
        {"no INDCOL.DAT", "vga", nullptr, false, 640, 480, 0.75f, 0, 15, 15},
        {"ega", "ega", " 1 14\n", false, 640, 350, 0.775f, 3, 12, 3},
        {"hercules", "hercules", " 1 14\n", false, 720, 348, 0.75f, 0, 1, 1},
    };
    for (const Case& c : cases) {
        bktest::Files files = fixture();
        // One location keeps the key script the same for every card.
        files["BOUNCON.AUX"] = "4 3 0\n";
        if (c.indcol)
            files["INDCOL.DAT"] = c.indcol;
        else
            files.erase("INDCOL.DAT");
        // The file is empty: its presence alone switches to monochrome.
        if (c.mono_file) files["MONO.GPH"] = "";
        const Bc r = run(files, "snapshot s\nkey Enter\ntext 1\nkey Enter\n", "\n",
                         {{"BASINKIT_CARD", c.card}});
        ASSERT_EQ(r.result.status, 0) << c.what << r.result.err;
        EXPECT_EQ(r.result.files.at("CONFLX.AUX"), crlf("   4   3 0.1000E+01\n")) << c.what;
        const pc::Framebuffer fb = r.snap("s");
        ASSERT_EQ(fb.width, c.width) << c.what;
        ASSERT_EQ(fb.height, c.height) << c.what;
        // The mapping takes the largest pixel indices, one less than the sizes: 639 and 349 for
        // EGA.
        const Mapping m{c.width - 1, c.height - 1, c.aspect, 8};
        EXPECT_EQ(at(fb, m.knot(6, 3.5f)), c.water) << c.what;
        EXPECT_EQ(at(fb, m.marker(4, 3)), c.marker) << c.what;
        EXPECT_EQ(at(fb, m.knot(1, 3)), c.frame) << c.what;
    }
}

// An input that is missing or unreadable is an error stop naming it before the notice, so no
// typed value is lost; a machine without the graphics the run needs ends with its own
// message. Each exits 1 and writes nothing.
TEST(BcinputRun, EndsWithoutOutputSaySoAndExitOne) {
    struct Case {
        const char* what;
        const char* file;     // changed
        const char* content;  // null: removed
        const char* card;
        std::string out, err;
    };
    // The mode is set only after the notice, so this output starts with the notice, while an
    // unrecognised card ends the run before it. The second line end on standard input is for the
    // pause after this message.
    const std::string no_mode =
        std::string(notice_transcript) +
        "\n\nNo graphics mode available.\n\n\nPress ENTER to continue \n\n\n";
    const std::string not_three = " of BOUNCON.AUX: three numbers I J C wanted\n";
    const Case cases[] = {
        {"an empty last line", "BOUNCON.AUX", "4 3 0\n\n", "vga", "", "error: line 2" + not_three},
        {"a blank line", "BOUNCON.AUX", "4 3 0\n  \n6 4 1\n", "vga", "",
         "error: line 2" + not_three},
        {"two numbers", "BOUNCON.AUX", "4 3 0\n6 4\n", "vga", "", "error: line 2" + not_three},
        {"no grid mask", "ZATON.AUX", nullptr, "vga", "",
         "error: cannot open ZATON.AUX for reading\n"},
        {"no current drawing", "CRTEZ.AUX", nullptr, "vga", "",
         "error: cannot open CRTEZ.AUX for reading\n"},
        {"no adapter", "BOUNCON.AUX", "4 3 0\n", "none", "\nUnrecognized graphics card.\n", ""},
        {"cga", "BOUNCON.AUX", "4 3 0\n", "cga", no_mode, ""},
        {"mcga without its 16-colour mode", "BOUNCON.AUX", "4 3 0\n", "mcga", no_mode, ""},
    };
    // Input errors go to the error stream and leave the output empty; the graphics messages do the
    // reverse. Both streams are compared whole, so a stray line in either fails the case.
    for (const Case& c : cases) {
        bktest::Files files = fixture();
        if (c.content)
            files[c.file] = c.content;
        else
            files.erase(c.file);
        const Bc r = run(files, "", "\n\n", {{"BASINKIT_CARD", c.card}});
        EXPECT_EQ(r.result.status, 1) << c.what;
        EXPECT_EQ(r.result.out, c.out) << c.what;
        EXPECT_EQ(r.result.err, c.err) << c.what;
        EXPECT_EQ(r.result.files.count("CONFLX.AUX"), 0u) << c.what;
    }
}

// Without a location list: the notice, the pause and an empty CONFLX.AUX; the current drawing
// is not needed then.
TEST(BcinputRun, NoLocationListGivesAnEmptyConflx) {
    bktest::Files files = fixture();
    files.erase("BOUNCON.AUX");
    files.erase("CRTEZ.AUX");
    // The key script is empty because no picture is shown without locations.
    const Bc r = run(files, "", "\n");
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(r.result.out, std::string(notice_transcript) + "\n");
    // at() throws when the file is absent, so this tells an empty CONFLX.AUX from one that was not
    // written.
    EXPECT_EQ(r.result.files.at("CONFLX.AUX"), "");
}

TEST(BcinputRun, DamagedInputIsAnErrorStopWithExitStatusOne) {
    const struct {
        const char* file;
        const char* content;
        const char* names;
    } cases[] = {
        {"ZATON.AUX", "   8   6   0.250\n000000\n022220\n", "ZATON.AUX"},
        {"ZATON.AUX", "   70   81   0.250\n", "ZATON.AUX"},
        {"ZATON.AUX", "   8   x   0.250\n", "ZATON.AUX"},
        {"BOUNCON.AUX", "4 3 0\n300 1 0\n", "BOUNCON.AUX"},
        {"CRTEZ.AUX", " Fixture\n", "CRTEZ.AUX"},
        {"CRTEZ.AUX", " Fixture\n   0.00   0.00   7.00   5.00\n   2.00   x.00   3.00   3.00 1\n",
         "CRTEZ.AUX"},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        files[c.file] = c.content;
        const Bc r = run(files, "", "\n");
        EXPECT_EQ(r.result.status, 1) << c.file << ": " << c.content;
        // rfind from position 0 can match only at the very start, so this is a test of the prefix.
        EXPECT_EQ(r.result.err.rfind("error: ", 0), 0u) << r.result.err;
        EXPECT_NE(r.result.err.find(c.names), std::string::npos) << r.result.err;
        EXPECT_EQ(r.result.files.count("CONFLX.AUX"), 0u);
    }
}

TEST(BcinputRun, CrLfFilesAndLowerCaseNamesGiveTheSameRun) {
    const std::string script =
        "snapshot s\nkey Enter\ntext 2\nkey Enter\nkey Enter\ntext 3\n"
        "key Enter\nkey Enter\ntext 4\nkey Enter\n";
    const Bc lf = run(fixture(), script, "\n");
    ASSERT_EQ(lf.result.status, 0) << lf.result.err;
    bktest::Files dos, lower;
    // Each variant changes one thing: dos has the names as they are with CR LF text, lower has the
    // text as it is with lower-case names.
    for (const auto& [name, text] : fixture()) {
        dos[name] = crlf(text);
        std::string l = name;
        // tolower is undefined for negative values other than EOF, which a plain char can hold;
        // hence the cast.
        for (char& ch : l) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        lower[l] = text;
    }
    for (const bktest::Files* files : {&dos, &lower}) {
        const Bc r = run(*files, script, "\r\n");
        ASSERT_EQ(r.result.status, 0) << r.result.err;
        EXPECT_EQ(r.result.files.at("CONFLX.AUX"), lf.result.files.at("CONFLX.AUX"));
        // The whole first picture is compared, so a difference in reading the grid, the colours or
        // the drawing would show even where the typed values agree.
        EXPECT_EQ(r.snap("s").pixels, lf.snap("s").pixels);
    }
}

}  // namespace
}  // namespace bctest
