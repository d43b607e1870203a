#include "platform/graph.h"

#include "platform/machine.h"

namespace pc {

namespace {

int last_mode = 0;

bool start(int mode) {
    const Adapter& a = Machine::get().adapter();
    last_mode = mode;
    return Machine::get().enter_graphics(a.width, a.height, a.colours, a.xasp, a.yasp);
}

}  // namespace

Detected detect_graph() {
    const Adapter& a = Machine::get().adapter();
    return {a.driver, a.graph_mode};
}

int init_graph(int driver, int mode) {
    const Adapter& a = Machine::get().adapter();
    if (a.card == Card::none) return graph_not_detected;
    if (driver != a.driver || mode != a.graph_mode) return graph_invalid_mode;
    return start(mode) ? graph_ok : graph_no_display;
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
            return "No display could be opened: " + Machine::get().error();
        default:
            return "Graphics error (" + std::to_string(code) + ")";
    }
}

void close_graph() {
    Machine::get().enter_text();
}

void restore_crt_mode() {
    Machine::get().enter_text();
}

void set_graph_mode(int mode) {
    start(mode);
}

bool in_graphics() {
    return Machine::get().graphics_on();
}

Graphics& graphics() {
    return Machine::get().graphics();
}

}  // namespace pc
