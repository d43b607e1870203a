// The PC's text screen: 80 x 25 cells of CP437 character and attribute (low nibble: text
// colour, bits 4-6: background, bit 7: blink), with a window, a cursor and writes that wrap
// at the window's last column and scroll at its last row. Console programs and graphic
// programs in text mode share this model; hosts draw it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

class TextCells {
  public:
    static constexpr int cols = 80;
    static constexpr int rows = 25;

    // Whole screen blank in the current attribute, window reset, cursor at 1,1.
    void clear_screen();
    // Clears the window in the current attribute and homes the cursor.
    void clear_window();
    // The window in screen coordinates counted from 1 (left, top, right, bottom).
    void window(int left, int top, int right, int bottom);
    // The window in force, in the same order (a caller that sets its own puts it back).
    std::array<int, 4> window_box() const { return {left_, top_, right_, bottom_}; }
    // Cursor position relative to the window, counted from 1; ignored outside the window.
    void gotoxy(int x, int y);
    int wherex() const;  // relative to the window
    int wherey() const;

    void set_attr(uint8_t a) { attr_ = a; }
    uint8_t attr() const { return attr_; }
    void text_colour(int c);        // 0..15, +16 (or 128) sets blink
    void background_colour(int c);  // 0..7

    // Writes at the cursor: '\n' moves to the next row's first column, '\r' to the first
    // column, '\a' is ignored here (the host beeps), other bytes are shown as cells.
    void put(uint8_t ch);
    void write(std::string_view s);

    void cursor_visible(bool on) { cursor_on_ = on; }
    bool cursor_visible() const { return cursor_on_; }

    const Cell& at(int col, int row) const { return cells_[(row - 1) * cols + (col - 1)]; }
    Cell& at(int col, int row) { return cells_[(row - 1) * cols + (col - 1)]; }
    // Screen cursor position counted from 1.
    int cursor_col() const { return cx_; }
    int cursor_row() const { return cy_; }

    // The characters as UTF-8, one line per row with trailing blanks kept (a snapshot).
    std::string dump_text() const;
    // The attributes as two hex digits per cell, one line per row.
    std::string dump_attrs() const;

  private:
    void scroll_up();
    std::array<Cell, cols * rows> cells_{};
    int left_ = 1, top_ = 1, right_ = cols, bottom_ = rows;
    int cx_ = 1, cy_ = 1;  // screen coordinates
    uint8_t attr_ = 0x07;
    bool cursor_on_ = true;
};

// CP437 byte as UTF-8 (control cells show their glyphs).
std::string cp437_to_utf8(uint8_t ch);

// Where a text read from a file is shown, and so which of its bytes act as control codes
// there: 00h-1Fh and 7Fh on the console (80h-FFh are CP437 characters), and on the printer
// also 80h-9Fh, its eight-bit control codes.
enum class ShownOn { console, printer };
// The text with those bytes as blanks, so that no file can ring, move the cursor or send
// commands through it.
std::string blank_controls(std::string_view text, ShownOn where);

}  // namespace pc
