// The mouse wrappers, one per driver function the programs use. Each returns its own result
// record, which its next call overwrites. The driver's cursor is never shown: the programs
// draw their own and use the mouse for relative motion and presses.
#pragma once

#include <cstdint>

namespace frame {

struct MouseResetRecord {
    int status;  // 0 no driver, FFFFh a driver is there
    int buttons;
};
struct MousePositionRecord {
    int buttons;  // bit 0 left, bit 1 right
    int count;    // left as it was
    int x, y;
};
struct MousePressRecord {
    int buttons;
    int count;  // presses since the last call
    int x, y;   // where the last one was
};

// A 16 x 16 cursor shape: 16 screen-mask words, then 16 cursor-mask words (a left arrow).
extern const uint16_t arrowmask[32];

// The driver's reset; on a Hercules card with the BIOS video-mode byte at 6 meanwhile.
const MouseResetRecord* mousereset();
// Hides the driver's cursor, only while it is shown.
void mousehide();
const MousePositionRecord* mousestatus();
void mousesetpos(int x, int y);
const MousePressRecord* mousepress(int button);  // 0: left
// shapeptr = arrowmask.
void mousearrow();
// A program's mouse at its start: the arrow shape, then the driver's reset, whose status is
// mouseflag (whether there is a mouse).
void mousestart();

}  // namespace frame
