// The progress line of the class-polygon run: " please wait", a blank and 0 to 5 dots,
// rewritten in place on the console.
#pragma once

#include <cstdint>
#include <string>

namespace melvok {

class Progress {
  public:
    // L = 0 sets the text back to its start; then L dots from character 14 on. The dots behind
    // them keep what they held.
    void update(int32_t l);

  private:
    static constexpr const char* start = " please wait      ";
    std::string text_ = start;
};

}  // namespace melvok
