// The isoline drawing CRTEZ.AUX: the title, the extent, then one segment per line in grid
// units with its code (0 outline, K isoline K).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/files.h"

namespace melvas {

class Drawing {
  public:
    // Creates CRTEZ.AUX as a new file (rt::NewFile); an existing file is an error stop.
    Drawing();
    // Line 1: the title, cut or filled to 80 characters.
    void title(std::string_view text);
    // Line 2: 0 0 NX-1 NY-1, (4F7.2).
    void extent(int32_t nx, int32_t ny);
    // (4F7.2,I2): x1 y1 x2 y2 and the code, 30 characters.
    void segment(float x1, float y1, float x2, float y2, int32_t code);
    // A failed write is an error stop.
    void close();

  private:
    rt::NewFile out_;
    std::string record_;  // the record being written, one buffer for all of them
};

}  // namespace melvas
