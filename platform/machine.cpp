/*
 * Keeps the PC's state and joins it to a host that is opened on first need. Drawing only changes
 * state; the waits, polls and delay() call present(), which passes the screen on when something
 * changed since the last time. Input runs the other way: next_event() yields events, take() turns
 * them into queued keys, mouse state or snapshots, and the readers look at that state. A wait or
 * poll without a host ends the program through no_display(), while delay() and snapshot() work
 * without one.
 */
#include "platform/machine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/snapshot.h"
#include "platform/textrender.h"

namespace pc {

namespace {

// How long a key poll waits for input before it says no: a polling program sleeps.
constexpr int poll_wait_ms = 10;

}  // namespace

Machine::Machine()
    : adapter_(&current_adapter()),
      fb_{adapter_->width, adapter_->height, {}, {}},  // its pixels made by gfx_
      gfx_(fb_, adapter_->colours, adapter_->xasp, adapter_->yasp),
      mode_byte_(text_mode_byte()) {}

uint8_t Machine::text_mode_byte() const {
    return adapter_->mono ? 7 : 3;
}

// A failed opening is remembered, so it is tried only once and error_ keeps its reason. With a
// null `why` the caller gets null back; with a reason the call returns only if there is a host.
Host* Machine::host(const char* why) {
    if (!host_ && !host_failed_) {
        host_ = open_host(*adapter_, error_);
        host_failed_ = !host_;
        presented_ = false;
    }
    if (!host_ && why) no_display(why);
    return host_.get();
}

void Machine::no_display(const char* why) {
    // Nobody can answer: what the screen says goes to the terminal, and the run ends as a
    // failed graphics start-up does.
    std::string text = cells_.dump_text();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased and then skipped.
        line.erase(line.find_last_not_of(' ') + 1);
        if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
        start = end + 1;
    }
    std::fprintf(stderr, "basinkit: no screen to wait for %s on: %s\n", why, error_.c_str());
    std::exit(255);
}

bool Machine::enter_graphics(int width, int height, int colours, int xasp, int yasp,
                             uint8_t mode_byte) {
    // Comes before any change of state, so a refused start-up leaves the text screen as it was.
    if (!host(nullptr)) return false;
    mode_byte_ = mode_byte;
    fb_.width = width;
    fb_.height = height;
    gfx_.set_mode(colours, xasp, yasp);
    graphics_on_ = true;
    presented_ = false;
    return true;
}

void Machine::enter_text() {
    graphics_on_ = false;
    mode_byte_ = text_mode_byte();
    for (int r = 1; r <= TextCells::rows; ++r)
        for (int c = 1; c <= TextCells::cols; ++c) cells_.at(c, r) = Cell{};
    presented_ = false;
}

void Machine::hide_host() {
    if (host_) host_->hide();
    // Makes the next present() go through even if nothing was drawn, which is what brings a hidden
    // screen back.
    presented_ = false;
}

bool Machine::text_changed() {
    bool changed = !text_rendered_;
    for (int r = 1; r <= TextCells::rows; ++r)
        for (int c = 1; c <= TextCells::cols; ++c) {
            Cell& last = rendered_[(r - 1) * TextCells::cols + (c - 1)];
            // Comparing also updates the copy, so the loop must visit every cell instead of
            // stopping at the first difference.
            if (last != cells_.at(c, r)) last = cells_.at(c, r), changed = true;
        }
    // Row and column in one number: row 5, column 12 gives 512. Rows count from 1, so 0 is free to
    // mean a hidden cursor.
    int cursor = cells_.cursor_visible() ? cells_.cursor_row() * 100 + cells_.cursor_col() : 0;
    changed |= cursor != rendered_cursor_;
    rendered_cursor_ = cursor;
    text_rendered_ = true;
    return changed;
}

const Framebuffer& Machine::shown() {
    if (graphics_on_) return fb_;
    if (text_changed()) {
        blinking_ = render_text(cells_, *adapter_, true, text_fb_);
        if (blinking_) render_text(cells_, *adapter_, false, text_blink_fb_);
        // text_changed() reports a change only once, and snapshot() may be the caller that uses it
        // up; the flag keeps it for the next present().
        text_dirty_ = true;
    }
    return text_fb_;
}

void Machine::present() {
    if (!host_) return;
    bool changed = !presented_;
    const Framebuffer& fb = shown();
    if (graphics_on_)
        changed |= gfx_.take_changed();
    else
        changed |= text_dirty_;
    if (!changed) return;
    text_dirty_ = false;
    Shown s{&fb, nullptr, 0, 0, 0, 0, 0};
    if (!graphics_on_) {
        if (blinking_) s.blink_off = &text_blink_fb_;
        if (cells_.cursor_visible()) {
            const Cell& c = cells_.at(cells_.cursor_col(), cells_.cursor_row());
            s.cursor_w = adapter_->cell_w;
            s.cursor_h = std::max(1, adapter_->cell_h / 8);
            s.cursor_x = (cells_.cursor_col() - 1) * adapter_->cell_w;
            // For a cell 16 high in row 1 the bar is 2 high and starts at 16 - 2 - 1 = 13, leaving
            // the cell's last line free.
            s.cursor_y = cells_.cursor_row() * adapter_->cell_h - s.cursor_h - 1;
            s.cursor_colour = adapter_->mono ? 7 : (c.attr & 0x0F);
        }
    }
    host_->present(s);
    presented_ = true;
}

void Machine::take(const Event& e) {
    if (const auto* k = std::get_if<KeyEvent>(&e)) {
        keys_.push_back(k->key);
    } else if (const auto* m = std::get_if<MouseMove>(&e)) {
        // In text mode the mouse moves in a fixed 640 by 200 space, whatever the size of the
        // rendered font.
        int maxx = graphics_on_ ? fb_.width - 1 : 639, maxy = graphics_on_ ? fb_.height - 1 : 199;
        long long x = m->relative ? static_cast<long long>(mouse_.x) + m->x : m->x;
        long long y = m->relative ? static_cast<long long>(mouse_.y) + m->y : m->y;
        mouse_.x = static_cast<int>(std::clamp<long long>(x, 0, maxx));
        mouse_.y = static_cast<int>(std::clamp<long long>(y, 0, maxy));
    } else if (const auto* b = std::get_if<MouseButton>(&e)) {
        int i = b->button == 1 ? 1 : 0;
        int bit = 1 << i;
        // Only a change of state counts: a second press without a release between them leaves
        // counts and positions alone.
        if (b->down && !(mouse_.buttons & bit)) {
            mouse_.buttons |= bit;
            ++mouse_.presses[i];
            mouse_.press_x[i] = mouse_.x, mouse_.press_y[i] = mouse_.y;
        } else if (!b->down && (mouse_.buttons & bit)) {
            mouse_.buttons &= ~bit;
            ++mouse_.releases[i];
            mouse_.release_x[i] = mouse_.x, mouse_.release_y[i] = mouse_.y;
        }
    } else if (const auto* s = std::get_if<SnapshotMark>(&e)) {
        char name[32];
        // Named marks advance the number too, so an unnamed third mark is snapshot-003 even after
        // two named ones.
        std::snprintf(name, sizeof name, "snapshot-%03d", ++snapshot_count_);
        snapshot(s->name.empty() ? name : s->name);
    }
}

Key Machine::read_key() {
    Host* h = host("a key");
    present();
    while (keys_.empty()) {
        auto e = h->next_event({Want::key, -1, "a key", mouse_.present});
        if (e) take(*e);
        present();
    }
    Key k = keys_.front();
    keys_.pop_front();
    // The shift state changes when a key is taken, not when it arrives, so it matches the key the
    // program has just read.
    shift_ = k.shift;
    return k;
}

bool Machine::key_waiting() {
    if (!keys_.empty()) return true;
    Host* h = host("a key to be waiting");
    present();
    int wait = poll_wait_ms;
    while (keys_.empty()) {
        auto e = h->next_event({Want::key_poll, wait, "a key to be waiting", mouse_.present});
        if (!e) break;
        take(*e);
        // Only the first request may sleep; a run of mouse events then cannot stretch the poll by
        // a full wait each.
        wait = 0;
    }
    present();
    return !keys_.empty();
}

// Asks until the host has nothing more. Keys that turn up meanwhile are queued by take() for a
// later read.
void Machine::poll_mouse() {
    Host* h = host("the mouse");
    present();
    while (auto e = h->next_event({Want::mouse_poll, 0, "the mouse", mouse_.present})) take(*e);
}

void Machine::delay(int ms) {
    if (host_) present();
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// With no directory set there is nothing to do, and that counts as success. A failed file does not
// keep the others from being written, but makes the result false.
bool Machine::snapshot(const std::string& name) {
    const char* dir = std::getenv("BASINKIT_SNAPSHOTS");
    if (!dir || !*dir) return true;
    std::string base = std::string(dir) + "/" + name;
    bool ok = write_png(base + ".png", shown());
    for (auto [ext, text] :
         {std::pair{".txt", cells_.dump_text()}, {".attr", cells_.dump_attrs()}}) {
        std::FILE* f = std::fopen((base + ext).c_str(), "wb");
        ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && ok;
        // Buffered data may fail to reach the disk only at the close, so its result counts as
        // well.
        if (f) ok = std::fclose(f) == 0 && ok;
    }
    return ok;
}

}  // namespace pc
