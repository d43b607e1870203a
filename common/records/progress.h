// The progress line of a long loop: a fixed text followed by 0 to 5 dots, rewritten over one
// console line with the line control "+". Each program gives its text and the character that
// takes the first dot; the dots count a row or call count modulo 6.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class ProgressLine {
  public:
    // `start` is the text at the start of each cycle, its length the width of the line;
    // `first_dot` is the character, counted from 1, that takes the first dot.
    ProgressLine(std::string_view start, int32_t first_dot);

    // Writes the line with n mod 6 dots (n >= 0): at 0 the text is set back to its start,
    // otherwise the dots go over what the text holds, so characters behind them keep the
    // dots of earlier calls until the next start.
    void show(int32_t n);
    // show() with the number of calls of next() before this one.
    void next();
    // Writes a line of blanks as wide as the text; the call count stays.
    void blank();

    // The text last written.
    const std::string& text() const { return text_; }

  private:
    std::string start_;
    size_t first_;
    int32_t calls_ = 0;
    std::string text_;
};

}  // namespace rt
