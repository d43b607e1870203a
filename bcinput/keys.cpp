/*
 * Turns key reads into a wait for Enter and an edited text field, both fed by INKEY, whose
 * negative codes keep keys without a character apart from Enter and Backspace.
 */
#include "bcinput/keys.h"

#include <string_view>

#include "platform/keyboard.h"
#include "platform/video.h"

namespace bcinput {

namespace {

constexpr int32_t enter = 13, backspace = 8;
constexpr std::string_view value_keys = "0123456789.";

void echo(int row, int col, char c) {
    pc::video::set_text_position(row, col);
    pc::video::out_text(std::string_view(&c, 1));
}

}  // namespace

int32_t INKEY() {
    const pc::Key k = pc::read_key();
    return k.ch != 0 ? k.ch : -static_cast<int32_t>(k.scan);
}

void wait_for_enter() {
    while (INKEY() != enter) {
    }
}

std::string value_entry(int row, int cc) {
    std::string text(value_width, ' ');
    int c = cc;
    for (;;) {
        const int32_t key = INKEY();
        if (key == enter) return text;
        if (key == backspace) {
            if (--c < cc) {
                c = cc;
                continue;
            }
            // c is already one lower here: with cc 45 and "12" typed it went from 47 to 46, so
            // text[2] and column 47 are blanked.
            text[static_cast<size_t>(c - cc + 1)] = ' ';
            // Without key > 0 the cast could turn a negative code into a digit: -208 would become
            // '0'.
            echo(row, c + 1, ' ');
        } else if (key > 0 && value_keys.find(static_cast<char>(key)) != std::string_view::npos &&
                   c - cc + 1 < value_width) {
            ++c;
            text[static_cast<size_t>(c - cc)] = static_cast<char>(key);
            echo(row, c, static_cast<char>(key));
        }
    }
}

}  // namespace bcinput
