#include "isolines/drawing.h"

#include "common/records/format.h"

namespace melvas {

std::string segment_record(float x1, float y1, float x2, float y2, int32_t code) {
    // Appended to one string: a record per segment, so no joins in between.
    std::string r;
    r.reserve(30);
    for (float v : {x1, y1, x2, y2}) r += rt::fmt_F(v, 7, 2);
    r += rt::fmt_I(code, 2);
    return r;
}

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
    out_.line(segment_record(x1, y1, x2, y2, code));
}

void Drawing::close() {
    out_.close();
}

}  // namespace melvas
