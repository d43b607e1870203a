// The window host: the PC's screen in an SDL window, scaled to fill a 4:3 picture (the shape
// of the monitors the adapters drove), keys and mouse from the window. The picture is scaled
// by the host itself into the window's surface, and a blink redraws only the blinking cells;
// waiting is done in SDL's event wait, so a program that waits for a key uses no CPU.
// SDL itself is loaded when the window is opened (sdlcalls.h).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/host/sdlcalls.h"
#include "platform/host/sdlkeys.h"

namespace pc {

namespace {

constexpr int blink_ms = 267;  // half a blink period of the text screen

class Window final : public Host {
  public:
    ~Window() override {
        if (!loaded_) return;
        if (canvas_) sdl_.FreeSurface(canvas_);
        if (window_) sdl_.DestroyWindow(window_);
        sdl_.Quit();
    }

    bool open(std::string& error) {
        loaded_ = load_sdl(sdl_, error);
        if (!loaded_) return false;
        // Ctrl-C on the terminal ends the program as it always does.
        sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl_.InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = sdl_.GetError();
            return false;
        }
        // Without a display SDL falls back on drivers that show nothing; unless one was asked
        // for by name, that is no window.
        std::string driver = sdl_.GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
            error = "no display to open a window on";
            return false;
        }
        // The picture is scaled here; SDL's own window framebuffer is plain memory (a GL one
        // would cost threads and CPU on a machine without a graphics card).
        sdl_.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        int w = 960, h = 720;
        SDL_Rect usable;
        if (sdl_.GetDisplayUsableBounds(0, &usable) == 0 && usable.h < 760) {
            h = std::max(300, usable.h - 40) / 3 * 3;
            w = h / 3 * 4;
        }
        window_ = sdl_.CreateWindow(title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    w, h, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error = sdl_.GetError();
            return false;
        }
        sdl_.ShowCursor(SDL_DISABLE);
        return true;
    }

    void hide() override {
        sdl_.HideWindow(window_);
        hidden_ = true;
    }

    void present(const Shown& s) override {
        if (hidden_) {
            sdl_.ShowWindow(window_);
            hidden_ = false;
        }
        on_ = *s.fb;
        blinking_ = s.blink_off != nullptr;
        if (blinking_) {
            off_ = *s.blink_off;
            blink_box_ = difference(on_, off_);
        }
        cursor_ = {s.cursor_x, s.cursor_y, s.cursor_w, s.cursor_h};
        cursor_colour_ = s.cursor_colour;
        phase_ = true;
        next_blink_ = sdl_.GetTicks() + blink_ms;
        draw(nullptr);
    }

    std::optional<Event> next_event(const Request& r) override {
        Uint32 start = sdl_.GetTicks();
        for (;;) {
            int wait = r.timeout_ms;
            if (blinking_) {
                int to_blink = static_cast<int>(next_blink_ - sdl_.GetTicks());
                if (to_blink <= 0) {
                    phase_ = !phase_;
                    next_blink_ += blink_ms;
                    draw(&blink_box_);
                    continue;
                }
                if (wait < 0 || to_blink < wait) wait = to_blink;
            }
            SDL_Event ev;
            int got = wait < 0 ? sdl_.WaitEvent(&ev) : sdl_.WaitEventTimeout(&ev, wait);
            if (got) {
                if (auto e = translate(ev)) return e;
            }
            if (r.timeout_ms >= 0 && static_cast<int>(sdl_.GetTicks() - start) >= r.timeout_ms)
                return std::nullopt;
        }
    }

  private:
    // "basinkit: " and the program's name.
    static std::string title() {
        std::ifstream comm("/proc/self/comm");
        std::string name;
        std::getline(comm, name);
        return name.empty() ? "basinkit" : "basinkit: " + name;
    }

    // The smallest box of pixels in which two screens differ (what a blink changes).
    static SDL_Rect difference(const Framebuffer& a, const Framebuffer& b) {
        int x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (a.at(x, y) != b.at(x, y))
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                    y1 = std::max(y1, y);
        if (x1 < 0) return {0, 0, 0, 0};
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    // The 4:3 picture in the window.
    SDL_Rect picture(int w, int h) const {
        SDL_Rect r{0, 0, w, w * 3 / 4};
        if (r.h > h) r = {0, 0, h * 4 / 3, h};
        r.x = (w - r.w) / 2, r.y = (h - r.h) / 2;
        return r;
    }

    // Draws the screen's pixels in `box` (all of them when null), scaled, and shows them.
    void draw(const SDL_Rect* box) {
        const Framebuffer& fb = (blinking_ && !phase_) ? off_ : on_;
        if (fb.width == 0) return;
        SDL_Surface* surface = sdl_.GetWindowSurface(window_);
        if (!surface) return;
        if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
            if (canvas_) sdl_.FreeSurface(canvas_);
            canvas_ = sdl_.CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_XRGB8888);
            if (!canvas_) return;
            box = nullptr;
        }
        SDL_Rect pic = picture(canvas_->w, canvas_->h);
        SDL_Rect src = box ? *box : SDL_Rect{0, 0, fb.width, fb.height};
        if (src.w <= 0 || src.h <= 0 || pic.w <= 0 || pic.h <= 0) return;
        Uint32 colours[16];
        for (int i = 0; i < 16; ++i) {
            Rgb c = rgb_of(fb.palette[i]);
            colours[i] = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
        }
        if (!box) sdl_.FillRect(canvas_, nullptr, 0);
        // Window pixel X shows screen pixel (X - pic.x) * width / pic.w.
        auto first = [](int s, int n, int size) {
            return static_cast<int>((static_cast<long long>(s) * n + size - 1) / size);
        };
        int X0 = pic.x + first(src.x, pic.w, fb.width);
        int X1 = pic.x + first(src.x + src.w, pic.w, fb.width);
        int Y0 = pic.y + first(src.y, pic.h, fb.height);
        int Y1 = pic.y + first(src.y + src.h, pic.h, fb.height);
        for (int Y = Y0; Y < Y1; ++Y) {
            int y = static_cast<int>(static_cast<long long>(Y - pic.y) * fb.height / pic.h);
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas_->pixels) +
                                                  static_cast<size_t>(Y) * canvas_->pitch);
            const uint8_t* line = fb.pixels.data() + static_cast<size_t>(y) * fb.width;
            bool cursor_row = y >= cursor_.y && y < cursor_.y + cursor_.h;
            for (int X = X0; X < X1; ++X) {
                int x = static_cast<int>(static_cast<long long>(X - pic.x) * fb.width / pic.w);
                bool cursor = cursor_row && x >= cursor_.x && x < cursor_.x + cursor_.w;
                row[X] = colours[(cursor ? cursor_colour_ : line[x]) & 15];
            }
        }
        SDL_Rect out =
            box ? SDL_Rect{X0, Y0, X1 - X0, Y1 - Y0} : SDL_Rect{0, 0, canvas_->w, canvas_->h};
        sdl_.BlitSurface(canvas_, &out, surface, &out);
        sdl_.UpdateWindowSurfaceRects(window_, &out, 1);
    }

    std::optional<Event> translate(const SDL_Event& ev) {
        switch (ev.type) {
            case SDL_QUIT:
                std::fprintf(stderr, "basinkit: the window was closed\n");
                std::exit(1);
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    draw(nullptr);
                return std::nullopt;
            case SDL_KEYDOWN: {
                auto p = press_from_sdl(ev.key.keysym.sym, ev.key.keysym.mod);
                auto k = p ? bios_key(*p) : std::nullopt;
                if (k) return KeyEvent{*k};
                return std::nullopt;
            }
            case SDL_MOUSEMOTION: {
                // The driver counts in framebuffer pixels; the window's are finer.
                int w, h;
                sdl_.GetWindowSize(window_, &w, &h);
                SDL_Rect dst = picture(w, h);
                if (dst.w <= 0 || dst.h <= 0 || on_.width == 0) return std::nullopt;
                rest_x_ += ev.motion.xrel * static_cast<double>(on_.width) / dst.w;
                rest_y_ += ev.motion.yrel * static_cast<double>(on_.height) / dst.h;
                int dx = static_cast<int>(std::trunc(rest_x_));
                int dy = static_cast<int>(std::trunc(rest_y_));
                rest_x_ -= dx, rest_y_ -= dy;
                if (dx == 0 && dy == 0) return std::nullopt;
                return MouseMove{true, dx, dy};
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button != SDL_BUTTON_LEFT && ev.button.button != SDL_BUTTON_RIGHT)
                    return std::nullopt;
                return MouseButton{ev.button.button == SDL_BUTTON_RIGHT ? 1 : 0,
                                   ev.type == SDL_MOUSEBUTTONDOWN};
            default:
                return std::nullopt;
        }
    }

    SdlCalls sdl_;
    bool loaded_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;  // the window's picture, before it goes to the window
    Framebuffer on_, off_;           // the screen, and its dark blink phase
    SDL_Rect blink_box_{};
    SDL_Rect cursor_{};
    uint8_t cursor_colour_ = 0;
    bool blinking_ = false, phase_ = true;
    bool hidden_ = false;
    Uint32 next_blink_ = 0;
    double rest_x_ = 0, rest_y_ = 0;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// SDL's use of the system's D-Bus library leaves a buffer that library never frees; a leak
// check of a program with a window reports only its own leaks.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

std::unique_ptr<Host> open_window_host(const Adapter&, std::string& error) {
    auto w = std::make_unique<Window>();
    if (!w->open(error)) return nullptr;
    return w;
}

}  // namespace pc
