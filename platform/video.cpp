/*
 * Keeps the mode, pen, text position, text colour and fill mask in one static state and passes the
 * drawing to the machine's Graphics object, which holds the drawing colour. set_mode picks a table
 * entry, opens the screen and starts that state afresh; whether its mode pointer is null then
 * decides if text and clearing go to the text cells or to the pixels.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/machine.h"

namespace pc::video {

namespace {

struct ModeInfo {
    int mode;
    int width, height, colours;
    int xasp, yasp;
    int cell_w, cell_h;
};

// The aspect pairs give each screen the shape 4:3: 720 x 10000 to 348 x 15517 is 1.333. Cell sizes
// need not divide the height: 348 / 14 gives 24 text rows and leaves 12 lines over.
constexpr ModeInfo modes[] = {
    {hercules_mono, 720, 348, 2, 10000, 15517, 9, 14},
    {ega_mono, 640, 350, 2, 10000, 13714, 8, 14},
    {ega_colour, 640, 350, 16, 10000, 13714, 8, 14},
    {vga_colour, 640, 480, 16, 10000, 10000, 8, 16},
};

// Which modes each adapter has.
bool has_mode(Card card, int mode) {
    switch (card) {
        case Card::ega:
            return mode == ega_mono || mode == ega_colour;
        case Card::vga:
            return mode == ega_mono || mode == ega_colour || mode == vga_colour;
        case Card::hercules:
            return mode == hercules_mono;
        default:
            return false;
    }
}

struct State {
    const ModeInfo* mode = nullptr;  // null: the start (text) mode
    int pen_x = 0, pen_y = 0;
    int row = 1, col = 1;
    int text_colour = 7;
    bool masked = false;
    Pattern mask{};
};

State& state() {
    static State s;
    return s;
}

Graphics& gfx() {
    return Machine::get().graphics();
}

// The fill of the filled shapes: the drawing colour through the fill mask.
void use_fill() {
    // Called before each filled shape, so that a colour or mask set since the last one takes
    // effect.
    State& s = state();
    if (s.masked)
        gfx().set_fill_pattern(s.mask, gfx().colour());
    else
        gfx().set_fill_style(FillStyle::solid, gfx().colour());
}

}  // namespace

Config config() {
    const pc::Adapter& a = Machine::get().adapter();
    const State& s = state();
    if (!s.mode) return {0, 0, 80, 25, 0, start_mode, a.video_adapter, a.video_monitor};
    const ModeInfo& m = *s.mode;
    return {m.width,   m.height, m.width / m.cell_w, m.height / m.cell_h,
            m.colours, m.mode,   a.video_adapter,    a.video_monitor};
}

int set_mode(int mode) {
    Machine& m = Machine::get();
    State& s = state();
    if (mode == start_mode) {
        m.enter_text();
        m.hide_host();
        s = State{};
        return TextCells::rows;
    }
    const ModeInfo* info = nullptr;
    for (const ModeInfo& i : modes)
        if (i.mode == mode) info = &i;
    // An unknown number leaves `info` null; both tests come before the machine or the state is
    // touched.
    if (!info || !has_mode(m.adapter().card, mode)) return 0;
    // The BIOS's own number for the mode; the Hercules card has none, its text mode's stays.
    uint8_t byte = mode == hercules_mono ? m.video_mode_byte() : static_cast<uint8_t>(mode);
    if (!m.enter_graphics(info->width, info->height, info->colours, info->xasp, info->yasp, byte))
        return 0;
    // Reset only once the screen is open, so a failed call keeps the old mode, pen and mask.
    s = State{};
    s.mode = info;
    // Text starts in the highest index: 15 of 16 colours, 1 of 2.
    s.text_colour = info->colours - 1;
    return info->height / info->cell_h;
}

bool graphics_on() {
    return state().mode != nullptr;
}

int set_colour(int c) {
    int old = gfx().colour();
    gfx().set_colour(c);
    return old;
}

int colour() {
    return gfx().colour();
}

void move_to(int x, int y) {
    state().pen_x = x, state().pen_y = y;
}

void line_to(int x, int y) {
    State& s = state();
    gfx().line(s.pen_x, s.pen_y, x, y);
    s.pen_x = x, s.pen_y = y;
}

void rectangle(bool filled, int x1, int y1, int x2, int y2) {
    if (!filled) {
        gfx().rectangle(x1, y1, x2, y2);
        return;
    }
    use_fill();
    gfx().bar(x1, y1, x2, y2);
}

void ellipse(bool filled, int x1, int y1, int x2, int y2) {
    // Summed in 64 bits, as two large int coordinates could overflow. The corners may come in
    // either order. Halves are cut: x from 10 to 21 gives centre 15 and radius 5, so the right end
    // falls at 20.
    long long cx = (static_cast<long long>(x1) + x2) / 2,
              cy = (static_cast<long long>(y1) + y2) / 2;
    long long rx = std::llabs(static_cast<long long>(x2) - x1) / 2;
    long long ry = std::llabs(static_cast<long long>(y2) - y1) / 2;
    auto i = [](long long v) { return static_cast<int>(v); };
    if (filled) {
        use_fill();
        gfx().fill_ellipse(i(cx), i(cy), i(rx), i(ry));
    } else {
        gfx().ellipse(i(cx), i(cy), i(rx), i(ry));
    }
}

int flood_fill(int x, int y, int boundary) {
    Graphics& g = gfx();
    // The bounds test must come first, as the next line reads the seed's pixel.
    if (x < 0 || y < 0 || x > g.max_x() || y > g.max_y()) return 0;
    if (g.get_pixel(x, y) == std::clamp(boundary, 0, g.max_colour())) return 0;
    use_fill();
    g.flood_fill(x, y, boundary);
    return 1;
}

void set_fill_mask(const uint8_t* mask) {
    State& s = state();
    s.masked = mask != nullptr;
    // The eight bytes are copied, so the caller's array need not outlive the call. Null leaves the
    // old pattern in place, unused while `masked` is false.
    if (mask) std::copy(mask, mask + 8, s.mask.begin());
}

void clear_screen() {
    if (state().mode)
        gfx().clear_device();
    else
        Machine::get().cells().clear_screen();
    // The pen, text colour and fill mask stay as they were.
    state().row = 1, state().col = 1;
}

void set_text_position(int row, int col) {
    state().row = row, state().col = col;
}

void set_text_colour(int c) {
    state().text_colour = c & 0x0F;
}

void out_text(std::string_view cp437) {
    State& s = state();
    if (!s.mode) {
        TextCells& t = Machine::get().cells();
        t.gotoxy(s.col, s.row);
        t.write(cp437);
        return;
    }
    const ModeInfo& m = *s.mode;
    const Font& font = font_for_height(m.cell_h);
    int cols = m.width / m.cell_w;
    Graphics& g = gfx();
    // Limited here and not when set: colour 7 draws as 1 in a two-colour mode.
    int fg = std::min(s.text_colour, g.max_colour());
    for (unsigned char ch : cp437) {
        int x0 = (s.col - 1) * m.cell_w, y0 = (s.row - 1) * m.cell_h;
        g.put_cell(x0, y0, m.cell_w, m.cell_h, font, ch, fg);
        // After column 80 comes column 1 of the next row; nothing scrolls. No byte is a control
        // here, so '\n' takes a cell too.
        if (++s.col > cols) s.col = 1, ++s.row;
    }
}

}  // namespace pc::video
