#include "bcinput/run.h"

#include <string>
#include <vector>

#include "bcinput/boxes.h"
#include "bcinput/inputs.h"
#include "bcinput/keys.h"
#include "bcinput/picture.h"
#include "bcinput/readreals.h"
#include "bcinput/world.h"
#include "common/grid/grid.h"
#include "common/records/console.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/format.h"
#include "platform/dosfile.h"
#include "platform/video.h"

namespace bcinput {

namespace {

constexpr const char* output_name = "CONFLX.AUX";
constexpr const char* drawing_name = "CRTEZ.AUX";

// Colour mode and the colour indices: monochrome without INDCOL.DAT, on a Hercules card or
// with MONO.GPH, and then IBK 0 and ITX 15.
PictureColours colour_settings(int adapter, Colours& c) {
    bool colour_mode = true;
    if (auto f = pc::InFile::open("INDCOL.DAT"))
        c = read_colour_indices(*f);
    else
        colour_mode = false;
    if (adapter == pc::video::hercules || pc::exists("MONO.GPH")) colour_mode = false;
    if (!colour_mode) c.ibk = 0, c.itx = 15;
    return {colour_mode, 0, c.water, c.marker, c.itx};
}

// The location list shown one by one on the picture, each value typed in its field. Without a
// graphics mode the run ends, having done nothing, after its own message; a current drawing
// that cannot be opened is an error stop.
void ask_values(std::vector<Location>& list, std::vector<int32_t>& codes, PictureColours& pic) {
    bool text_mode = true;
    for (size_t k = 0; k < list.size();) {
        const int32_t i = list[k].i, j = list[k].j;
        bool draw = false;
        if (text_mode) {
            if (SETGRAPHMODE() == 0) {
                rt::con::write("(/,' No graphics mode available.',/)");
                grid::PAUSEENTER();
                TEXTMODE();
                rt::failed_end();
            }
            text_mode = false;
            set_world(grid::NX);
            pic.outline = pc::video::colour();
            draw = true;
        } else if (i >= (grid::NX + 3) / 2 && j >= (grid::NX + 3) / 2) {
            pc::video::clear_screen();
            draw = true;
        }
        if (draw && !basin_picture(codes, pic)) {
            TEXTMODE();
            rt::error_stop(std::string("cannot open ") + drawing_name + " for reading");
        }
        location_marker(i, j, pic);
        press_enter_box(pic.itx);
        wait_for_enter();
        value_box(pic.itx);
        const std::string text = value_entry(value_row, value_column);
        float v = 0;
        if (!READREALS(text, value_width, 1, &v)) {
            TEXTMODE();
            rt::con::write("(/)");
            rt::con::write("(/)");
            rt::con::write("(' Incorrect real value. Try once again from the beginning!',/,/)");
            grid::PAUSEENTER();
            text_mode = true;
            continue;
        }
        list[k].c = v;
        ++k;
    }
}

void write_values(const std::vector<Location>& list) {
    rt::NewFile out(output_name);
    for (const Location& l : list) {
        const rt::Item items[] = {l.i, l.j, l.c};
        out.line(rt::format("(2I4,E11.4)", items).lines.at(0));
    }
    out.close();
}

}  // namespace

void run() {
    std::vector<Location> list;
    if (pc::exists("BOUNCON.AUX")) list = read_locations(*rt::open_required("BOUNCON.AUX"));
    std::vector<int32_t> codes = read_grid_mask(*rt::open_required("ZATON.AUX"));
    // The values typed below would be lost if the output could not be created at the end, or
    // if the picture they are typed on could not be drawn.
    if (pc::exists(output_name)) rt::error_stop(std::string(output_name) + " already exists");
    if (!list.empty()) rt::open_required(drawing_name);

    const int adapter = VIDEOADAPTER();
    if (adapter == pc::video::no_adapter) {
        rt::con::write("(/,' Unrecognized graphics card.')");
        TEXTMODE();
        rt::failed_end();
    }
    Colours colours;
    PictureColours pic = colour_settings(adapter, colours);

    notice(colours.ibk, colours.itx);
    for (int n = 0; n < 4; ++n) rt::con::write("(/)");
    grid::PAUSEENTER();
    TEXTMODE();

    ask_values(list, codes, pic);
    write_values(list);
    TEXTMODE();
}

}  // namespace bcinput
