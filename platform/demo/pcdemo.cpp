// The PC layer's test program: a text page, a page of every drawing primitive and the same
// page with background and drawing colour swapped. Enter goes to the next page, Esc ends.
// Every key read is written to standard output as "key CH SCAN SHIFT" (decimal), every change
// of the mouse as "mouse BUTTONS X Y", and the program writes "page NAME" and takes a snapshot
// (BASINKIT_SNAPSHOTS) when a page is shown.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/snapshot.h"
#include "platform/textcon.h"

namespace {

void text_page() {
    pc::text_window(1, 1, 80, 25);
    pc::text_attr(0x07);
    pc::clear_text();
    pc::text_attr(0x1F);
    pc::put_text(
        " PC layer test program: text mode                                               ");
    pc::text_attr(0x07);
    pc::goto_xy(3, 3);
    for (int c = 0; c < 16; ++c) {
        pc::text_colour(c);
        pc::text_background(c == 0 ? 7 : 0);
        pc::print_text(" %X ", c);
    }
    pc::text_attr(0x07);
    pc::goto_xy(3, 5);
    pc::text_colour(14 + 128);
    pc::put_text("This line blinks.");
    pc::text_attr(0x70);
    pc::goto_xy(3, 7);
    pc::put_text("Inverse ");
    pc::text_attr(0x01);
    pc::put_text(" underlined (monochrome) ");
    pc::text_attr(0x0F);
    pc::put_text(" bright ");
    // A framed window that wraps and scrolls its text.
    pc::text_attr(0x1E);
    pc::goto_xy(3, 9);
    pc::put_text(
        "\xD5\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8");
    for (int r = 10; r <= 14; ++r) {
        pc::goto_xy(3, r);
        pc::put_text("\xB3                   \xB3");
    }
    pc::goto_xy(3, 15);
    pc::put_text(
        "\xD4\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBE");
    pc::text_window(4, 10, 22, 14);
    for (int i = 1; i <= 9; ++i) pc::print_text("line %d wraps here. ", i);
    pc::text_window(1, 1, 80, 25);
    pc::text_attr(0x07);
    pc::goto_xy(30, 10);
    std::string all;
    for (int ch = 0; ch < 256; ++ch)
        if (ch != '\n' && ch != '\r' && ch != '\a') all += static_cast<char>(ch);
    pc::text_window(30, 10, 61, 18);
    pc::put_text(all);
    pc::text_window(1, 1, 80, 25);
    pc::goto_xy(3, 23);
    pc::put_text("Keys are echoed below.  Enter: next page   Esc: end");
    pc::goto_xy(3, 24);
}

void graphics_page() {
    pc::Detected d = pc::detect_graph();
    int rc = pc::init_graph(d.driver, d.mode);
    if (rc != pc::graph_ok) {
        std::printf("Initgraph error: %s.\n", pc::graph_error_text(rc).c_str());
        std::exit(255);
    }
    pc::Graphics& g = pc::graphics();
    int w = g.max_x() + 1, h = g.max_y() + 1, top = g.max_colour();
    // A colour of the 16, or the one foreground colour of a two-colour card.
    auto shade = [top](int c) { return top == 1 ? 1 : c; };
    auto X = [w](int per_mille) { return w * per_mille / 1000; };
    auto Y = [h](int per_mille) { return h * per_mille / 1000; };
    g.rectangle(0, 0, g.max_x(), g.max_y());
    g.set_text_justify(pc::HJustify::centre, pc::VJustify::top);
    g.out_text_xy(w / 2, 3, "PC layer test program: graphics");
    g.set_text_justify(pc::HJustify::left, pc::VJustify::top);
    // Lines: a fan of thin lines and one of thick lines.
    for (int i = 0; i <= 8; ++i) {
        g.set_colour(1 + i % top);
        g.line(X(20), Y(100), X(20) + X(150) * i / 8, Y(300));
        g.set_thickness(3);
        g.line(X(200), Y(100), X(200) + X(150) * i / 8, Y(300));
        g.set_thickness(1);
    }
    // Rectangles and bars: solid, close dots, a user pattern, flat bar.
    g.set_colour(top);
    g.rectangle(X(380), Y(100), X(460), Y(300));
    g.set_fill_style(pc::FillStyle::solid, shade(2));
    g.bar(X(480), Y(100), X(560), Y(300));
    g.set_fill_style(pc::FillStyle::close_dot, top);
    g.flat_bar(X(580), Y(100), X(660), Y(300));
    g.set_fill_pattern({0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, shade(4));
    g.flat_bar(X(680), Y(100), X(760), Y(300));
    // Polygons: open and filled.
    std::vector<pc::Point> star = {
        {X(800), Y(300)}, {X(850), Y(100)}, {X(900), Y(300)}, {X(780), Y(170)}, {X(920), Y(170)}};
    g.set_colour(top);
    g.draw_poly(star);
    std::vector<pc::Point> tri = {{X(930), Y(300)}, {X(960), Y(100)}, {X(990), Y(300)}};
    g.set_fill_style(pc::FillStyle::solid, shade(3));
    g.fill_poly(tri);
    // Circles (round on every adapter), an ellipse and a filled ellipse.
    for (int r = 10; r <= 40; r += 10) g.circle(X(100), Y(550), r * w / 640);
    g.ellipse(X(300), Y(550), X(80), Y(80));
    g.set_fill_style(pc::FillStyle::close_dot, shade(5));
    g.fill_ellipse(X(480), Y(550), X(80), Y(80));
    // Flood fill inside an outline, and the colours as pixels and bars.
    g.set_colour(top);
    g.rectangle(X(620), Y(450), X(760), Y(650));
    g.line(X(620), Y(450), X(760), Y(650));
    g.set_fill_style(pc::FillStyle::solid, shade(9));
    g.flood_fill(X(700), Y(500), top);
    for (int c = 0; c <= top; ++c) {
        g.set_fill_style(pc::FillStyle::solid, c);
        g.bar(X(780) + c * X(12), Y(450), X(780) + c * X(12) + X(10), Y(600));
        g.put_pixel(X(780) + c * X(12), Y(630), c);
    }
    // An image saved and put back by exclusive or, next to the original.
    pc::Image img = g.get_image(X(20), Y(100), X(180), Y(300));
    g.put_image(X(20), Y(700), img, pc::PutMode::exclusive_or);
    // Clipping: a viewport with lines to far-off points.
    g.set_viewport(X(300), Y(700), X(560), Y(950), true);
    g.set_colour(top);
    g.rectangle(0, 0, X(260), Y(250));
    for (int i = 0; i < 8; ++i)
        g.line(X(130), Y(125), i < 4 ? -1000000000 : 1000000000, (i % 4 - 2) * 500000000);
    g.circle(X(130), Y(125), 1000000000);
    g.set_viewport(0, 0, g.max_x(), g.max_y(), true);
    // Text: left/top and centred, and the arrow glyphs.
    g.out_text_xy(X(600), Y(720), "Left and top");
    g.set_text_justify(pc::HJustify::centre, pc::VJustify::centre);
    g.out_text_xy(X(800), Y(820), "Centred \x18\x19\x1A\x1B");
    g.set_text_justify(pc::HJustify::left, pc::VJustify::top);
    g.out_text_xy(X(600), Y(900),
                  std::to_string(w) + " x " + std::to_string(h) + ", " + std::to_string(top + 1) +
                      " colours");
}

// Background and drawing colour exchanged, as the viewers do on Alt-I.
void swap_colours() {
    pc::Graphics& g = pc::graphics();
    pc::Palette p = g.palette();
    g.set_palette(0, p[g.max_colour()]);
    g.set_palette(g.max_colour(), p[0]);
}

// Waits for a key, telling every change of the mouse meanwhile.
void watch_mouse(bool mouse) {
    static pc::MouseStatus last{0, -1, -1};
    while (mouse && !pc::key_waiting()) {
        pc::MouseStatus m = pc::mouse_status();
        if (m.buttons != last.buttons || m.x != last.x || m.y != last.y) {
            std::printf("mouse %d %d %d\n", m.buttons, m.x, m.y);
            std::fflush(stdout);
            last = m;
        }
    }
}

void show(const char* name) {
    std::printf("page %s\n", name);
    std::fflush(stdout);
    pc::snapshot(name);
}

}  // namespace

int main() {
    bool mouse = pc::mouse_reset().status != 0;
    pc::mouse_hide();
    text_page();
    show("text");
    int page = 0;
    for (;;) {
        watch_mouse(mouse);
        pc::Key k = pc::read_key();
        std::printf("key %d %d %d\n", k.ch, k.scan, k.shift);
        std::fflush(stdout);
        if (k.ch == 27) break;
        if (k.ch == 13) {
            page = (page + 1) % 3;
            if (page == 0) {
                pc::close_graph();
                text_page();
                show("text");
            } else if (page == 1) {
                graphics_page();
                show("graphics");
            } else {
                swap_colours();
                show("swapped");
            }
        } else if (page == 0) {
            pc::print_text("%d/%d/%02X ", k.ch, k.scan, k.shift);
        }
    }
    pc::close_graph();
    return 0;
}
