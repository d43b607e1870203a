// The headless host: nothing is shown; input comes from the script named by BASINKIT_INPUT.
// A program that asks for more input than the script holds ends at once with exit code 3.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/host.h"
#include "platform/host/script.h"

namespace pc {

namespace {

constexpr int out_of_input = 3;
// Polls that find nothing for them before the program counts as waiting for more input (a
// loop that polls keys and mouse), or before a mouse entry goes to a program that polls only
// the keys.
constexpr int idle_polls = 50;

class Headless final : public Host {
  public:
    explicit Headless(Script s) : script_(std::move(s)) {}

    void present(const Shown&) override {}

    std::optional<Event> next_event(const Request& r) override {
        if (script_.events.empty()) {
            if (r.want == Want::key || ++idle_ > idle_polls) end(r.why);
            return std::nullopt;
        }
        const Event& head = script_.events.front();
        bool mouse =
            std::holds_alternative<MouseMove>(head) || std::holds_alternative<MouseButton>(head);
        bool hand = true;
        switch (r.want) {
            case Want::key:
                break;
            case Want::key_poll:
                // A mouse entry waits for the mouse poll, unless the program does not poll.
                waiting_ = true;
                if (mouse && r.mouse_driver) hand = ++unpolled_ > idle_polls;
                break;
            case Want::mouse_poll:
                // Mouse entries that follow a key belong to the program's next wait for input
                // (a key poll): a program that reads the mouse to learn where it starts from,
                // after acting on the key, does not take them. Entries in a row come one to
                // each poll. A snapshot mark waits for a key wait or poll: a mouse poll may
                // come in the middle of a redraw.
                // (The machine asks until it gets nothing: `handed_` ends each poll.)
                unpolled_ = 0;
                if (handed_) {
                    handed_ = false;
                    return std::nullopt;
                }
                hand = mouse && (waiting_ || !after_key_);
                handed_ = hand;
                break;
        }
        if (!hand) return std::nullopt;
        idle_ = 0;
        if (mouse) unpolled_ = 0, waiting_ = false;
        if (std::holds_alternative<KeyEvent>(head)) after_key_ = true, waiting_ = false;
        if (mouse) after_key_ = false;
        Event e = head;
        script_.events.pop_front();
        return e;
    }

  private:
    [[noreturn]] static void end(const char* why) {
        static bool ending = false;
        std::fprintf(stderr,
                     "basinkit: the input script has no more input (the program waits "
                     "for %s)\n",
                     why);
        if (ending) std::_Exit(out_of_input);
        ending = true;
        std::exit(out_of_input);
    }

    Script script_;
    int idle_ = 0;
    int unpolled_ = 0;
    bool waiting_ = false;    // a key poll came since the last entry was handed out
    bool after_key_ = false;  // the last entry handed out was a key
    bool handed_ = false;     // this mouse poll has had its entry
};

}  // namespace

std::unique_ptr<Host> open_headless_host(const Adapter&, std::string& error) {
    Script s;
    const char* path = std::getenv("BASINKIT_INPUT");
    if (path && *path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = std::string("cannot read the input script ") + path;
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        s = parse_script(text.str());
        if (!s.error.empty()) {
            // A broken script is a broken test: say where, and stop.
            std::fprintf(stderr, "basinkit: BASINKIT_INPUT %s, %s\n", path, s.error.c_str());
            std::exit(2);
        }
    }
    return std::make_unique<Headless>(std::move(s));
}

}  // namespace pc
