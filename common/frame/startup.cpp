/*
 * Starts the graphics, measures the screen and draws what surrounds a picture. init detects the
 * card, takes metrics and layout in graphics mode and returns to text mode; stagescreen later
 * enters graphics again for each stage. After it, pictureview narrows the viewport to the drawing
 * area and sets the scale.
 */
#include "common/frame/startup.h"

#include <cstdlib>

#include "common/frame/dialog.h"
#include "common/frame/globals.h"
#include "common/frame/layout.h"
#include "common/frame/msgbox.h"
#include "platform/dosfile.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/textcon.h"

namespace frame {

void detectcard() {
    const pc::Detected d = pc::detect_graph();
    CARD = d.driver;
    graphmode = d.mode;
    RESOL = CARD != 1;
    COL = (CARD == 3 || CARD == 9) && !pc::exists("MONO.GPH");
}

int setgraphics() {
    const int code = pc::init_graph(CARD, graphmode);
    if (code != 0) return code;
    pc::Graphics& g = pc::graphics();
    // The cast prevents integer division: 10000 over 8000 must give 1.25, not 1.
    aspect = static_cast<double>(g.yasp()) / g.xasp();
    xfull = g.max_x();
    yfull = g.max_y();
    maxcol = g.max_colour();
    wlett = g.text_width(" ");
    hlett = g.text_height(" ");
    // Needs hlett and RESOL, and must run before setscreen is given hline.
    setspacing();
    g.set_fill_style(pc::FillStyle::solid, 0);
    return 0;
}

void myexit() {
    pc::close_graph();
    pc::text_window(1, 1, 80, 25);
    pc::text_attr(attrib);
    pc::clear_text();
}

void init(int R, const std::function<void(const std::string&)>& graphfail) {
    // The PC is made before the exit routine is registered, so that it is still there when
    // the routine runs at exit.
    pc::text_screen();
    std::atexit(myexit);
    detectcard();
    pc::clear_text();
    // Read before the program sets its own attribute, so that myexit can restore the caller's.
    attrib = pc::text_attribute();
    pc::text_attr(15);
    const int code = setgraphics();
    if (code != 0) {
        graphfail(pc::graph_error_text(code));
        // Reached when graphfail returns, so a failed start never goes on to the layout.
        std::exit(255);
    }
    // An xfull of 639 allows a drawing area up to 426 pixels wide, with one text line above and
    // one below.
    setscreen(xfull * 2 / 3, wlett, R * wlett, hline, hline);
    pc::restore_crt_mode();
}

void init(int R) {
    init(R, [](const std::string& why) { err(msgcode('e', '1'), why); });
}

void switchcolors() {
    if (CARD != 3 && CARD != 9) return;
    pc::Graphics& g = pc::graphics();
    // Both old entries come from the palette as it was before the first change; a second call
    // swaps them back.
    const pc::Palette before = g.palette();
    g.set_palette(0, before[maxcol]);
    g.set_palette(maxcol, before[0]);
}

void statusline(std::string_view msg, bool clr) {
    pc::Graphics& g = pc::graphics();
    const bool inverted = !msg.empty() && msg.front() == '^';
    if (inverted) msg.remove_prefix(1);
    g.set_viewport(xdown, ydown + hblank, xview + xscreen, yfull, true);
    g.clear_viewport();
    const int width = static_cast<int>(msg.size()) * wlett;
    // Relative to the strip's viewport: a strip 400 wide and 10 letters of 8 pixels start at 160.
    const int x = (xview + xscreen - xdown - width) / 2;
    if (inverted) {
        g.set_fill_style(pc::FillStyle::solid, maxcol);
        g.bar(x, 0, x + width, hlett);
        // Solid fill in colour 0 is the frame's standing setting, so it is put back right after
        // the bar.
        g.set_fill_style(pc::FillStyle::solid, 0);
        g.set_colour(0);
    }
    g.out_text_xy(x, 1, msg);
    g.set_colour(maxcol);
    if (clr) {
        // Polls without reading, which leaves the key for the caller.
        while (!pc::key_waiting()) {
        }
        g.clear_viewport();
    }
    drawingarea();
}

void stagescreen(std::string_view optionstext) {
    pc::set_graph_mode(graphmode);
    pc::Graphics& g = pc::graphics();
    g.set_fill_style(pc::FillStyle::solid, 0);
    // One pixel outside the drawing area, so the picture cannot overwrite its frame.
    g.rectangle(xview - 1, yview - 1, xview + xscreen + 1, yview + yscreen + 1);
    g.out_text_xy(xview + (xscreen - g.text_width(title)) / 2, yview - hline, title);
    options(optionstext);
}

void pictureview() {
    // Follows stagescreen, whose frame, title and options are placed in whole-screen coordinates.
    drawingarea();
    setscale();
}

}  // namespace frame
