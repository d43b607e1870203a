// The concentration exchange files as the console programs read and write them: field files
// (REZUL0.AUX, REZUL.AUX), the weight file TEZINE.AUX, the grid files IZVOR.AUX and IZVOZ.AUX,
// the excluded point list OPIER.AUX, LEGEND.AUX, INDCOL.DAT and the isoline values POINT.AUX.
// Every count is checked against its table before anything is stored; a file shorter than
// its layout or a number that cannot be read is an error stop naming the file and line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dosfile.h"

namespace conc {

// Header of a field block: CMIN CMAX, a third real, and (component file) KCOMP.
struct FieldHeader {
    float cmin = 0, cmax = 0, third = 0;
    int32_t kcomp = -1;
};
// with_component: read four numbers (component file); else three and KCOMP = -1.
FieldHeader read_field_header(pc::LineSource& src, bool with_component);
// NX rows of NY values, layout (5E12.6), each row starting a new record; plane-1 order
// (index GRIDINDEX(I,J)-1).
std::vector<float> read_field_rows(pc::LineSource& src, int32_t nx, int32_t ny);

// TEZINE.AUX: NQ (0..20), an unused integer, CB; then W(1..NQ) in (10E10.4), at least one
// record even for NQ = 0.
struct Weights {
    int32_t nq = 0;
    float cb = 0;
    std::vector<float> w;  // w[k-1] = W(k)
    // Component scaling C' = (C - CB)*W(k) + CB, only for 1 <= k <= NQ; else C unchanged.
    bool scales(int32_t k) const { return k >= 1 && k <= nq; }
    float scale(int32_t k, float c) const { return scales(k) ? (c - cb) * w[k - 1] + cb : c; }
};
Weights read_weights(pc::LineSource& src);

// IZVOR.AUX / IZVOZ.AUX: line 1 (NX NY ...), line 2 (kept as text), the knot code grid.
struct GridHead {
    int32_t nx = 0, ny = 0;
    std::string line1, line2;  // the first two lines as read (for IZVOZ.AUX)
};
// Reads lines 1 and 2; NX and NY checked against grid::check_limits, line 2's count NS
// within 0..10000.
GridHead read_grid_head(pc::LineSource& src);
// NX records of NY codes, layout (80I1): a blank column is 0. codes[GRIDINDEX(I,J)-1].
std::vector<int32_t> read_knot_codes(pc::LineSource& src, int32_t nx, int32_t ny);

// OPIER.AUX: up to `max` points I J; reading stops at the end of the file or at the first
// record that is not two integers. Points off the nx x ny grid are dropped after the count
// (they still use up one of the `max` places).
struct Point {
    int32_t i, j;
    bool operator==(const Point&) const = default;
};
std::vector<Point> read_excluded(pc::LineSource& src, int max, int32_t nx, int32_t ny);

// LEGEND.AUX: the first `n` lines, each cut to `width` columns and filled with blanks;
// a shorter file is an error stop.
std::vector<std::string> read_legend(pc::LineSource& src, int n, int width);

// INDCOL.DAT: the colour index pair IBK ITX (the rest of the line ignored).
struct Colours {
    int32_t ibk = 0, itx = 0;
};
Colours read_colours(pc::LineSource& src);

// POINT.AUX: one value per line (E12.4). write_isovalues writes them; read_isovalues reads
// `n` of them back in the same layout.
void write_isovalues(pc::OutFile& out, const std::vector<float>& iso);
std::vector<float> read_isovalues(pc::LineSource& src, int n);
// List-directed reading of at most `max` values, stopping at the end of the file; a record
// that is not a number is an error stop (the class-polygon and plot programs).
std::vector<float> read_isovalues_list(pc::LineSource& src, int max);

}  // namespace conc
