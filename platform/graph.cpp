/*
 * Switches the machine between text and graphics mode and turns result codes into text. No state
 * is kept here; it all sits behind Machine::get(). The pair from detect_graph() goes to
 * init_graph(), which accepts no other for a present card.
 */
#include "platform/graph.h"

#include "platform/machine.h"

namespace pc {

namespace {

// The BIOS's number for each card's graphics mode (the Hercules card has none: its text
// mode's stays).
uint8_t mode_byte(const Adapter& a) {
    switch (a.card) {
        case Card::cga:
            return 0x06;
        case Card::mcga:
            return 0x11;
        case Card::ega:
            return 0x10;
        case Card::vga:
            return 0x12;
        default:
            return Machine::get().video_mode_byte();
    }
}

bool start() {
    Machine& m = Machine::get();
    const Adapter& a = m.adapter();
    return m.enter_graphics(a.width, a.height, a.colours, a.xasp, a.yasp, mode_byte(a));
}

}  // namespace

Detected detect_graph() {
    const Adapter& a = Machine::get().adapter();
    return {a.driver, a.graph_mode};
}

int init_graph(int driver, int mode) {
    const Adapter& a = Machine::get().adapter();
    // Tested before the pair, so a missing adapter gives -2 even when the numbers match.
    if (a.card == Card::none) return graph_not_detected;
    if (driver != a.driver || mode != a.graph_mode) return graph_invalid_mode;
    return start() ? graph_ok : graph_no_display;
}

std::string graph_error_text(int code) {
    switch (code) {
        case graph_ok:
            return "No error";
        case graph_not_detected:
            return "Graphics hardware not detected";
        case graph_invalid_mode:
            return "Invalid graphics mode for selected driver";
        case graph_no_display:
            // Read from the machine at the time of this call, not stored with the code.
            return Machine::get().error();
        default:
            // For example, -5 gives "Graphics error (-5)".
            return "Graphics error (" + std::to_string(code) + ")";
    }
}

// Same action as restore_crt_mode(), so set_graph_mode() can follow either.
void close_graph() {
    Machine::get().enter_text();
}

void restore_crt_mode() {
    Machine::get().enter_text();
}

void set_graph_mode(int mode) {
    // The number is only compared; start() takes size, colours and aspect from the adapter.
    if (mode == Machine::get().adapter().graph_mode) start();
}

bool in_graphics() {
    return Machine::get().graphics_on();
}

Graphics& graphics() {
    return Machine::get().graphics();
}

}  // namespace pc
