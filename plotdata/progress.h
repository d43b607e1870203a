// PROGRESSWAIT: the plot program's progress line, " please wait" and 0 to 5 dots, one more dot
// per call and none again every sixth call, each call overwriting the line before.
#pragma once

#include <cstdint>
#include <string>

namespace plot {

class ProgressWait {
  public:
    // Raises the call counter and writes the line as a "+" record.
    void operator()();
    // The text as the last call left it (18 characters).
    const std::string& text() const { return text_; }

  private:
    int32_t counter_ = 0;
    std::string text_ = " please wait      ";
};

}  // namespace plot
