#include "platform/printer.h"

#include <cstdio>
#include <cstdlib>

namespace pc {

namespace {

constexpr uint8_t no_printer = 0x30;     // paper out, as a port with nothing attached reads
constexpr uint8_t printer_error = 0x08;  // the file or device cannot be written

struct Port {
    std::FILE* sink = nullptr;
    bool tried = false;
};

Port& port() {
    static Port p;
    return p;
}

std::FILE* sink() {
    Port& p = port();
    if (!p.tried) {
        p.tried = true;
        const char* name = std::getenv("BASINKIT_PRINTER");
        if (name && *name) {
            // Appended, so that nothing already in the file is lost.
            p.sink = std::fopen(name, "ab");
            if (p.sink) std::atexit(printer_flush);
        }
    }
    return p.sink;
}

}  // namespace

uint8_t printer_status() {
    const char* name = std::getenv("BASINKIT_PRINTER");
    if (!name || !*name) return no_printer;
    return sink() ? printer_ready : printer_error;
}

void printer_put(uint8_t byte) {
    if (std::FILE* f = sink()) std::fputc(byte, f);
}

void printer_put(std::string_view bytes) {
    if (std::FILE* f = sink()) std::fwrite(bytes.data(), 1, bytes.size(), f);
}

void printer_flush() {
    if (port().sink) std::fflush(port().sink);
}

}  // namespace pc
