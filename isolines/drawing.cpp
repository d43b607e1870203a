/*
 * Turns each call into one fixed-column record and passes it straight to the file the constructor
 * opened, so the order of calls is the order of lines.
 */
#include "isolines/drawing.h"

#include "common/records/format.h"

namespace melvas {

Drawing::Drawing() : out_("CRTEZ.AUX") {}

void Drawing::title(std::string_view text) {
    out_.line(rt::fmt_A(text, 80));
}

void Drawing::extent(int32_t nx, int32_t ny) {
    out_.line(rt::fmt_F(0, 7, 2) + rt::fmt_F(0, 7, 2) +
              rt::fmt_F(static_cast<float>(nx - 1), 7, 2) +
              rt::fmt_F(static_cast<float>(ny - 1), 7, 2));
}

void Drawing::segment(float x1, float y1, float x2, float y2, int32_t code) {
    const rt::Item items[] = {x1, y1, x2, y2, code};
    // Parsed once: a drawing has a record per segment.
    static const rt::Format segment("(4F7.2,I2)");
    // append() adds to the buffer; uncleared, it would still begin with the previous segment.
    record_.clear();
    segment.append(record_, items);
    out_.line(record_);
}

void Drawing::close() {
    out_.close();
}

}  // namespace melvas
