// The progress line of the run: "progressing" and 0 to 5 dots, rewritten over one console
// line, the dots counting the calls modulo the cycle length.
#pragma once

#include <cstdint>
#include <string>

namespace curcheck {

class Progress {
  public:
    // PROGRESSLINE with NCYC = 6: the next state of the line.
    void line();
    // PROGRESSLINE with NCYC = 0: a line of blanks; the counter stays.
    void last();

    // The 34 characters last written (tests).
    const std::string& text() const { return text_; }

  private:
    void step(int32_t ncyc);
    int32_t k_ = 0;
    std::string text_ = std::string(34, ' ');
};

}  // namespace curcheck
