/*
 * Forwards the console calls to the TextCells that Machine::get() hands out, so window, cursor and
 * attribute live there and carry over from call to call. Only print_text does work of its own,
 * formatting its text before put_text writes it.
 */
#include "platform/textcon.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/machine.h"

namespace pc {

TextCells& text_screen() {
    return Machine::get().cells();
}

void text_window(int left, int top, int right, int bottom) {
    text_screen().window(left, top, right, bottom);
}
void clear_text() {
    text_screen().clear_window();
}
void goto_xy(int x, int y) {
    text_screen().gotoxy(x, y);
}
int where_x() {
    return text_screen().wherex();
}
int where_y() {
    return text_screen().wherey();
}
void text_attr(uint8_t a) {
    text_screen().set_attr(a);
}
uint8_t text_attribute() {
    return text_screen().attr();
}
void text_colour(int c) {
    text_screen().text_colour(c);
}
void text_background(int c) {
    text_screen().background_colour(c);
}
void put_text(std::string_view s) {
    text_screen().write(s);
}
void text_cursor(bool on) {
    text_screen().cursor_visible(on);
}

void print_text(const char* fmt, ...) {
    va_list ap, again;
    va_start(ap, fmt);
    // The measuring pass uses up ap, so the second pass needs its own copy.
    va_copy(again, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n > 0) {
        // One byte more for the terminator, which is not written to the screen: "%02d" with 7
        // needs 3 bytes and fills 2 cells.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt, again);
        put_text(std::string_view(buf.data(), static_cast<size_t>(n)));
    }
    va_end(again);
}

}  // namespace pc
