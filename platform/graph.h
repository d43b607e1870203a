// The graphic programs' graphics library: detection of the adapter, entering and leaving the
// graphics mode, and the drawing primitives of the mode in force (graphics()).
#pragma once

#include <string>

#include "platform/graphics.h"

namespace pc {

// Driver and mode numbers as detection reports them (the driver number is the adapter's
// `driver`: 1 CGA, 2 MCGA, 3 EGA, 7 Hercules, 9 VGA; 0 for no adapter).
struct Detected {
    int driver;
    int mode;
};
Detected detect_graph();

// Error codes of init_graph.
enum GraphError : int {
    graph_ok = 0,
    graph_not_detected = -2,   // no graphics adapter
    graph_invalid_mode = -10,  // driver or mode not the adapter's
    graph_no_display = -20,    // no window could be opened and headless was not chosen
};
// Enters the graphics mode (the screen opens on the host if it was not open yet); every
// setting of the mode starts afresh (Graphics::reset). Result 0 or a GraphError.
int init_graph(int driver, int mode);
// The library's text for a result of init_graph ("Graphics hardware not detected", ...).
std::string graph_error_text(int code);
// Back to text mode, the graphics system shut down / kept for set_graph_mode.
void close_graph();
void restore_crt_mode();
// Enters the mode again after restore_crt_mode, with every setting started afresh (a mode
// that is not the adapter's is ignored).
void set_graph_mode(int mode);
bool in_graphics();

// The primitives of the graphics mode. The object is the same for the whole run; its settings
// last until a mode is entered again, and what it draws in text mode is not seen until then
// (entering a mode clears the screen).
Graphics& graphics();

}  // namespace pc
