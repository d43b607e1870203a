/*
 * Picks a label position from the marks an isoline left in plane 1, wiping them for the next
 * isoline, and files the positions chosen.
 */
#include "isolines/labels.h"

#include "common/grid/grid.h"
#include "common/records/files.h"
#include "common/records/format.h"

namespace melvas {

void choose_label(Label& label, int32_t k, int32_t nseg, std::span<int32_t> work) {
    const bool labelled = nseg >= 19;
    const int32_t half = nseg / 2;
    int32_t count = 0;
    for (int32_t i = 1; i <= grid::NX - 1; ++i) {
        for (int32_t j = 1; j <= grid::NY - 1; ++j) {
            int32_t& mark = work[static_cast<size_t>(grid::GRIDINDEX(i, j) - 1)];
            if (mark <= 1) continue;
            mark = 1;
            // A cell holds two triangles, so the HALF-th marked cell exists: 19 triangles need ten
            // cells and HALF is 9. The scan still runs on to clear the later marks.
            if (labelled && ++count == half)
                label = {k, static_cast<float>(i) - 0.5f, static_cast<float>(j) - 0.5f};
        }
    }
}

std::string label_record(const Label& label) {
    return rt::fmt_I(label.number, 3) + rt::fmt_F(label.x, 10, 4) + rt::fmt_F(label.y, 10, 4);
}

void write_labels(std::span<const Label> labels) {
    rt::NewFile out("DOPUN2.AUX");
    for (const Label& l : labels)
        if (l.number != 0) out.line(label_record(l));
    out.close();
}

}  // namespace melvas
