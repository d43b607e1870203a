/*
 * Leaves a marker file holding NX, then draws a boxed notice over a cleared screen and waits for a
 * line of input. The marker is written and closed before the screen is touched, so it stands even
 * when no colours can be read. The drawing works by overwriting: frame first, then the text inside
 * it, each piece at a fixed row and column.
 */
#include "curcheck/omit.h"

#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/console.h"
#include "common/records/files.h"
#include "common/records/format.h"
#include "curcheck/say.h"

namespace curcheck {

namespace {

// Code page 437 double-line box characters.
constexpr char top_left = '\xC9', top_right = '\xBB', bottom_left = '\xC8', bottom_right = '\xBC',
               horizontal = '\xCD', vertical = '\xBA';

void piece(int row, int col, const std::string& text) {
    rt::con::set_text_position(row, col);
    rt::con::out_text(text);
}

std::string frame_line(char left, char fill, char right) {
    // 2 + 1 + 62 + 1 + 3 = 69 characters, the width of blank69, so each frame line covers the
    // whole strip.
    return "  " + std::string(1, left) + std::string(62, fill) + std::string(1, right) + "   ";
}

void show_notice(int itx) {
    const std::string blank69(69, ' ');
    piece(3, 7, blank69);
    piece(4, 7, blank69);
    piece(4, 7, frame_line(top_left, horizontal, top_right));
    for (int row = 5; row <= 14; ++row) piece(row, 7, frame_line(vertical, ' ', vertical));
    rt::con::set_text_colour(itx + 16);
    // 24 + 10 + 23 = 57 characters from column 13 end at column 69, inside the frame's sides at
    // columns 9 and 72.
    piece(6, 13, std::string(24, ' ') + "ATENTION !" + std::string(23, ' '));
    rt::con::set_text_colour(itx);
    const char* text[] = {
        "All accepted objects for the definitopn of current field",
        "are displayed in the next figure.  If you find that some",
        "accepted objects cannot define the current field truely,",
        "you can  ABORT  the processing. It sufficies, after the",
        "    the figure is dispalyed, to  press the key <E>.",
        "",
    };
    // The six texts take rows 8 to 13; a seventh would be overwritten by the bottom edge on row
    // 14.
    for (int k = 0; k < 6; ++k) piece(8 + k, 13, rt::fmt_A(text[k], 57));
    piece(14, 7, frame_line(bottom_left, horizontal, bottom_right));
    piece(15, 7, blank69);
    piece(16, 7, rt::fmt_A("  Press Enter to continue:", 69));
    piece(17, 7, blank69);
}

}  // namespace

void omission_notice() {
    auto omit = rt::NewFile::try_create("OMIT.AUX");
    if (!omit) return;
    const std::vector<rt::Item> nx{grid::NX};
    omit->line(rt::format_checked("(20I4)", nx, "OMIT.AUX").lines.at(0));
    omit->close();

    rt::con::clear_screen();
    auto indcol = pc::InFile::open("INDCOL.DAT");
    if (!indcol) return;
    const conc::Colours col = conc::read_colours(*indcol);
    indcol.reset();
    rt::con::set_background_colour(col.ibk);
    rt::con::set_text_colour(col.itx);
    show_notice(col.itx);
    rt::con::read_line();
    // Back to the start mode, which clears the screen.
    rt::con::set_background_colour(0);
    rt::con::set_text_colour(7);
    rt::con::clear_screen();
    say("(/)");
}

}  // namespace curcheck
