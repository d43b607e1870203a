/*
 * Lays out framed text boxes at fixed rows and columns, the notice through rt::con and the two
 * picture boxes through pc::video. Frame lines carry blanks inside and around the frame, so
 * drawing a box also wipes what lay under it. The frame goes down first and the texts are written
 * over its blank inside; in the other order the frame would erase them.
 */
#include "bcinput/boxes.h"

#include <string>

#include "common/records/console.h"
#include "common/records/format.h"
#include "platform/video.h"

namespace bcinput {

namespace {

// Code page 437 double-line frame characters.
constexpr char top_left = '\xC9', top_right = '\xBB', bottom_left = '\xC8', bottom_right = '\xBC',
               horizontal = '\xCD', vertical = '\xBA';

// Two blanks, a frame line of `inner` characters between its ends, then `trail` blanks.
std::string frame_line(char left, char fill, char right, int inner, int trail) {
    return "  " + std::string(1, left) + std::string(static_cast<size_t>(inner), fill) +
           std::string(1, right) + std::string(static_cast<size_t>(trail), ' ');
}

void text_at(int row, int col, const std::string& s) {
    rt::con::set_text_position(row, col);
    rt::con::out_text(s);
}

void picture_text_at(int row, int col, const std::string& s) {
    pc::video::set_text_position(row, col);
    pc::video::out_text(s);
}

}  // namespace

void notice(int32_t ibk, int32_t itx) {
    rt::con::clear_screen();
    rt::con::set_background_colour(ibk);
    rt::con::set_text_colour(itx);
    // Both strings fill columns 2 to 70: a frame line is 2 + 1 + 62 + 1 + 3 = 69 characters, as
    // wide as the blank one, so a change to one width needs the other.
    const std::string blank(69, ' '), side = frame_line(vertical, ' ', vertical, 62, 3);
    text_at(6, 2, blank);
    text_at(7, 2, blank);
    text_at(8, 2, frame_line(top_left, horizontal, top_right, 62, 3));
    for (int row = 9; row <= 15; ++row) text_at(row, 2, side);
    rt::con::set_text_colour(itx + 16);
    // 10 + 32 + 16 = 58 characters, the width the lines below are formatted to; from column 8 they
    // end at 65, inside the frame's right side at 67.
    text_at(11, 8,
            std::string(10, ' ') + "ADDITIONAL DATA ON CONCENTRATION" + std::string(16, ' '));
    rt::con::set_text_colour(itx);
    const char* lines[] = {
        "There exists a continuous water inflow along B(con) for",
        "which concentrations are not defined. You are asked to",
        "define concentrations at certain locations of B(con) in",
        "order to interpolate the  concentrations  along B(con).",
    };
    for (int k = 0; k < 4; ++k) text_at(12 + k, 8, rt::fmt_A(lines[k], 58));
    text_at(16, 2, side);
    text_at(17, 2, side);
    text_at(18, 2, frame_line(bottom_left, horizontal, bottom_right, 62, 3));
    text_at(19, 2, blank);
}

void press_enter_box(int32_t itx) {
    pc::video::set_text_colour(itx);
    const std::string blank(36, ' ');
    picture_text_at(4, 32, blank);
    picture_text_at(5, 32, frame_line(top_left, horizontal, top_right, 30, 2));
    for (int row = 6; row <= 8; ++row)
        picture_text_at(row, 32, frame_line(vertical, ' ', vertical, 30, 2));
    picture_text_at(9, 32, frame_line(bottom_left, horizontal, bottom_right, 30, 2));
    picture_text_at(10, 32, blank);
    picture_text_at(7, 37, " Press ENTER to continue  ");
}

// Its columns 26 to 73 and rows 3 to 11 take in the whole of press_enter_box (columns 32 to 67,
// rows 4 to 10), so drawing it also removes that box.
void value_box(int32_t itx) {
    pc::video::set_text_colour(itx);
    const std::string blank(48, ' ');
    picture_text_at(3, 26, blank);
    picture_text_at(4, 26, frame_line(top_left, horizontal, top_right, 41, 3));
    for (int row = 5; row <= 9; ++row)
        picture_text_at(row, 26, frame_line(vertical, ' ', vertical, 41, 3));
    picture_text_at(5, 32, "Define concentration at the location");
    picture_text_at(6, 32, "which is marked in the illustration.");
    picture_text_at(7, 32, "Only  positive  values are accepted.");
    // The 13 characters of the prompt fill columns 32 to 44, which makes value_column 45 the next
    // one; the 23 blanks clear the field. A shift here must be matched there.
    picture_text_at(value_row, 32, "Enter in ppb:" + std::string(23, ' '));
    picture_text_at(10, 26, frame_line(bottom_left, horizontal, bottom_right, 41, 3));
    picture_text_at(11, 26, blank);
}

}  // namespace bcinput
