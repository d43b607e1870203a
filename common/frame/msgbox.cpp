/*
 * Draws a three-row box at the foot of the text screen and, by the kind letter, waits for a key,
 * waits for an answer or ends the program. err looks the text up in msgtexts, has msgbox draw it,
 * then puts back the window and cursor it saved beforehand. fatal and baddata go through err;
 * fatalbox skips the table and shows its text as given.
 */
#include "common/frame/msgbox.h"

#include <cstdlib>

#include "platform/keyboard.h"
#include "platform/textcon.h"

namespace frame {

std::map<int, std::string> msgtexts = {
    {msgcode('e', '1'), "Initgraph error: %s."},
    {msgcode('e', '2'), "Invalid program parameter."},
    {msgcode('e', '3'), "Unable to open file '%s'."},
    {msgcode('e', '4'), "Invalid data in file '%s'."},
    {msgcode('m', '1'), "Min X  >=  Max X"},
    {msgcode('q', '1'), "O.K. ?"},
};

namespace {

struct Tag {
    char kind;
    const char* text;
    int background;
    int column;
};
// Columns count within the box's window and end each tag at column 75: 67 + 9, 56 + 20 and 66 + 10
// all give 76, the column after the tag.
constexpr Tag tags[] = {
    {'e', "  ERROR  ", 4, 67},
    {'m', "  Press any key ... ", 3, 56},
    {'q', "  Y or N  ", 3, 66},
};

const Tag* tagof(char kind) {
    for (const Tag& t : tags)
        if (t.kind == kind) return &t;
    return nullptr;
}

}  // namespace

void textframe(int width, int height) {
    // The width must be at least 2, since a negative count would turn into a huge string length.
    const std::string inner(width - 2, '\xCD');
    pc::goto_xy(1, 1);
    pc::put_text("\xD5" + inner + "\xB8");
    for (int row = 2; row < height; ++row) {
        pc::goto_xy(1, row);
        pc::put_text("\xB3");
        pc::goto_xy(width, row);
        pc::put_text("\xB3");
    }
    pc::goto_xy(1, height);
    pc::put_text("\xD4" + inner + "\xBE");
}

void msgbox(char kind, std::string_view text) {
    constexpr int width = 78, textcolumn = 7;
    pc::text_window(2, 23, 80, 25);
    pc::clear_text();
    textframe(width, 3);
    const Tag* tag = tagof(kind);
    if (!tag) return;
    pc::text_background(tag->background);
    pc::goto_xy(tag->column, 1);
    pc::put_text(tag->text);
    pc::text_background(0);
    pc::goto_xy(textcolumn, 2);
    // A longer text is cut at the frame's right side rather than wrapped over the frame.
    pc::put_text(text.substr(0, width - textcolumn));
}

int err(int type, std::string_view arg) {
    pc::TextCells& screen = pc::text_screen();
    const auto window = screen.window_box();
    const int col = screen.cursor_col(), row = screen.cursor_row();

    const char kind = static_cast<char>(type & 0xFF);
    const char number = static_cast<char>(type >> 8 & 0xFF);
    std::string text;
    if (const auto it = msgtexts.find(type); it != msgtexts.end()) text = it->second;
    // Only the first "%s" is filled in; a code without a table entry gives an empty text.
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
    msgbox(kind, text);

    int result = number;
    if (kind == 'e') {
        pc::read_key();
        std::exit(255);
    } else if (kind == 'm') {
        pc::read_key();
    } else if (kind == 'q') {
        for (;;) {
            const pc::Key k = pc::read_key();
            if (k.ch == 0) continue;
            // Clearing bit 5 folds the case: 'y' (79h) becomes 'Y' (59h).
            const int c = k.ch & ~0x20;
            if (c == 'Y' || c == 'N') {
                result = c == 'Y';
                break;
            }
        }
    }
    // The box's window is still current here, so this blanks rows 23 to 25 and must come before
    // the caller's window returns.
    pc::clear_text();
    pc::text_window(window[0], window[1], window[2], window[3]);
    // goto_xy counts from the window's corner, the saved cursor from the screen's: screen column
    // 12 in a window starting at 10 gives 3.
    pc::goto_xy(col - window[0] + 1, row - window[1] + 1);
    return result;
}

void fatal(int type, std::string_view arg) {
    err(type, arg);
    // err ends the program after an error; this only tells the compiler so.
    std::exit(255);
}

void baddata(std::string_view name) {
    fatal(msgcode('e', '4'), name);
}

void fatalbox(std::string_view text) {
    msgbox('e', text);
    pc::read_key();
    std::exit(255);
}

}  // namespace frame
