#include <cstdlib>
#include <string_view>

#include "platform/host.h"

namespace pc {

std::unique_ptr<Host> open_host(const Adapter& a, std::string& error) {
    const char* s = std::getenv("BASINKIT_DISPLAY");
    std::string_view choice = s ? s : "";
    if (choice == "headless") return open_headless_host(a, error);
    if (choice == "window") return open_window_host(a, error);
    if (!choice.empty()) {
        error = "BASINKIT_DISPLAY=" + std::string(choice) + " is neither window nor headless";
        return nullptr;
    }
    // By default the window where a display can be opened; without one, headless when there
    // is an input script to run on.
    if (auto h = open_window_host(a, error)) return h;
    const char* script = std::getenv("BASINKIT_INPUT");
    if (script && *script) return open_headless_host(a, error);
    error += "; no BASINKIT_INPUT";
    return nullptr;
}

}  // namespace pc
