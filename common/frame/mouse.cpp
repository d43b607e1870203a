#include "common/frame/mouse.h"

#include "common/frame/globals.h"
#include "platform/mouse.h"

namespace frame {

const uint16_t arrowmask[32] = {
    0xFE3F, 0xFC7F, 0xF87F, 0xF0FF, 0xE0FF, 0xC000, 0x8000, 0x0000, 0x8000, 0xC000, 0xE0FF,
    0xF0FF, 0xF87F, 0xFC7F, 0xFF3F, 0xFFFF, 0x0080, 0x0100, 0x0300, 0x0600, 0x0E00, 0x1C00,
    0x3FFF, 0x7FFF, 0x3FFF, 0x1C00, 0x0E00, 0x0600, 0x0300, 0x0100, 0x0080, 0x0000,
};

const MouseResetRecord* mousereset() {
    static MouseResetRecord r;
    // A driver knows no Hercules graphics page: for its reset the BIOS says the mode is 6, the
    // 640 x 200 two-colour mode, and the true mode is put back after it.
    const uint8_t mode = pc::video_mode_byte();
    if (CARD == 7) pc::set_video_mode_byte(6);
    const pc::MouseReset m = pc::mouse_reset();
    pc::set_video_mode_byte(mode);
    r = {m.status & 0xFFFF, m.buttons};
    return &r;
}

void mousehide() {
    if (!mouseenable || !mousevisible) return;
    pc::mouse_hide();
    // Clearing the flag makes a second call do nothing until the cursor is marked visible again.
    mousevisible = false;
}

const MousePositionRecord* mousestatus() {
    static MousePositionRecord r{};
    const pc::MouseStatus m = pc::mouse_status();
    // count is not assigned here, so it keeps the zero from the record's initialisation.
    r.buttons = m.buttons;
    r.x = m.x;
    r.y = m.y;
    return &r;
}

void mousesetpos(int x, int y) {
    pc::mouse_set_position(x, y);
}

const MousePressRecord* mousepress(int button) {
    static MousePressRecord r;
    const pc::MousePress m = pc::mouse_press(button);
    r = {m.buttons, m.count, m.x, m.y};
    return &r;
}

void mousearrow() {
    shapeptr = arrowmask;
}

void mousestart() {
    mousearrow();
    // The low byte is enough: FFFFh becomes FFh, and no driver stays 0.
    mouseflag = static_cast<uint8_t>(mousereset()->status & 0xFF);
}

}  // namespace frame
