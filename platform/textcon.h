// The text console of the graphic programs: the PC's 80 x 25 text screen (the TextCells model
// the console programs use too) with a window, cursor, attribute, and output that wraps and
// scrolls. Returning to text mode from graphics blanks them, as the mode change blanks the
// screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/textcells.h"

namespace pc {

// The screen's cells, as the host shows them in text mode.
TextCells& text_screen();

void text_window(int left, int top, int right, int bottom);  // screen columns and rows from 1
void clear_text();           // the window in the current attribute, cursor home
void goto_xy(int x, int y);  // relative to the window
int where_x();
int where_y();
void text_attr(uint8_t a);
uint8_t text_attribute();
void text_colour(int c);            // 0..15, + 128 (or 16) blinks
void text_background(int c);        // 0..7
void put_text(std::string_view s);  // CP437 bytes; '\n' next row, '\r' first column
// printf-style output at the cursor (the program's own formats).
void print_text(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void text_cursor(bool on);

}  // namespace pc
