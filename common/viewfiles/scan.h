// Free-format scanning, the way the graphic programs read their files: the lines of a file as
// one stream of characters (each line ended by '\n', whatever its end was in the file), numbers
// taken after any white space, line ends included.
#pragma once

#include <optional>
#include <string>

#include "platform/dosfile.h"

namespace viewfiles {

class Scan {
  public:
    // The rest of `src`, line by line.
    explicit Scan(pc::LineSource& src);

    bool at_end() const { return pos_ >= text_.size(); }
    void skip_white();
    // Blanks and tabs, not the line end.
    void skip_blanks();
    // The rest of the current line, taken with its end; the text without it.
    std::string line();
    // The next character, line ends included; nothing at the end.
    std::optional<char> character();
    // An optional sign and digits; the scan stops before anything else ("12.5" gives 12 and
    // leaves ".5"). Nothing, and nothing taken but white space, when no digit follows.
    std::optional<long> integer();
    // Sign, digits with at most one point, and an exponent when one follows in full; parsed
    // without the locale. Nothing when no digit follows or the value is out of range.
    std::optional<double> real();

  private:
    std::string text_;
    size_t pos_ = 0;
};

}  // namespace viewfiles
