// The message box of the viewers: three framed text lines at the bottom of the text screen
// with a tag for the kind (error, notice, question) and one text of the viewer's table.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace frame {

// A message code: the kind letter ('e', 'm', 'q') in the low byte, the text number as a digit
// character in the high byte.
constexpr int msgcode(char kind, char number) {
    return kind | number << 8;
}

// The texts by code. It holds the texts every viewer shares (e1, e2, e3, e4, m1, q1); a viewer
// adds its own questions.
extern std::map<int, std::string> msgtexts;

// A frame of double horizontal and single vertical lines over the first `width` columns and
// `height` rows of the text window.
void textframe(int width, int height);

// Draws the box with the tag of `kind` (none for another letter) and `text` in it, cut at the
// frame's right side.
void msgbox(char kind, std::string_view text);

// The box for `type` with its text (a "%s" in it replaced by `arg`), then: an error reads one
// key and ends the program with exit code 255; a notice reads one key and gives the text
// number character; a question waits for Y or N (either case) and gives 1 or 0. An extended
// key is one key and never an answer. The box is cleared and the caller's text window and
// cursor are put back.
int err(int type, std::string_view arg = {});

// err for an error code: the box, one key, exit code 255.
[[noreturn]] void fatal(int type, std::string_view arg = {});

// The fatal e4 for a file whose contents the viewer cannot use, named `name`.
[[noreturn]] void baddata(std::string_view name);

// The error form alone: the box with "  ERROR  " and `text`, one key, exit code 255.
[[noreturn]] void fatalbox(std::string_view text);

}  // namespace frame
