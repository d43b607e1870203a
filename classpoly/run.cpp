/*
 * Drives one run from the question to the closed drawing. The field, codes, weights, limits and
 * title are read before the drawing is created, so a missing or faulty one leaves no output;
 * excluded points and overlay are read afterwards. Class squares are written first and lines last,
 * which puts the lines on top. The knot table is shared by all steps and changed between them, so
 * their order matters.
 */
#include "classpoly/run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classpoly/cells.h"
#include "classpoly/drawing.h"
#include "classpoly/knots.h"
#include "classpoly/overlay.h"
#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/grid/outline.h"
#include "common/records/console.h"
#include "common/records/dialog.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/numtext.h"

namespace melvok {
namespace {

constexpr int max_limits = 9;
constexpr int max_excluded = 1000;
constexpr int32_t excluded_mark = 10;

// The field as drawn and the knot codes; nothing when the run ends early for a missing
// total field or weight file.
struct Basin {
    std::vector<float> field;
    Knots knots;
};

std::optional<Basin> read_basin() {
    const bool components = pc::exists("REZUL0.AUX");
    // REZUL0.AUX was just found, so failing to open it is an error stop, whereas a missing
    // REZUL.AUX ends the run quietly.
    auto field = components ? rt::open_required("REZUL0.AUX") : pc::InFile::open("REZUL.AUX");
    if (!field) return std::nullopt;

    auto izvor = rt::open_required("IZVOR.AUX");
    const conc::GridHead head = conc::read_grid_head(*izvor);
    // Has to come before anything that uses grid::NX, NY or NXY, such as knot_classes and the
    // drawing's extent.
    grid::set_block(head.nx, head.ny);
    const std::vector<int32_t> codes = conc::read_knot_codes(*izvor, head.nx, head.ny);
    izvor.reset();

    conc::Weights weights;
    if (components) {
        auto tezine = pc::InFile::open("TEZINE.AUX");
        if (!tezine) return std::nullopt;
        weights = conc::read_weights(*tezine);
    }
    const int32_t kcomp = conc::read_field_header(*field, components).kcomp;
    Basin b;
    b.field = conc::read_field_rows(*field, head.nx, head.ny);
    field.reset();
    // A weight of 0 is not special here: every value becomes CB.
    if (weights.scales(kcomp))
        for (float& c : b.field) c = weights.scale(kcomp, c);

    // The codes fill the first half; the second half stays 0 until knot_classes runs.
    b.knots.table.assign(2 * codes.size(), 0);
    std::copy(codes.begin(), codes.end(), b.knots.table.begin());
    return b;
}

// Line 1 of CRTEZ.AUX as 80 characters.
std::string read_title() {
    auto crtez = rt::open_required("CRTEZ.AUX");
    std::optional<std::string> line = crtez->next();
    if (!line) rt::detail::stop_at_end(*crtez);
    return rt::fmt_A(*line, 80);
}

std::vector<conc::Point> read_excluded() {
    auto opier = pc::InFile::open("OPIER.AUX");
    // A missing list means that no point is excluded.
    if (!opier) return {};
    return conc::read_excluded(*opier, max_excluded, grid::NX, grid::NY);
}

}  // namespace

void run() {
    rt::con::record("");
    rt::con::open_record(" Do you wish a coloured illustration? (Y/N): ");
    const char answer = rt::con::answer();
    rt::con::empty_line_group();
    // Anything but a no goes on, an empty answer included.
    if (rt::con::no(answer)) return;

    std::optional<Basin> basin = read_basin();
    if (!basin) return;
    Knots& knots = basin->knots;
    std::vector<float> limits;
    {
        auto point = pc::InFile::open("POINT.AUX");
        if (!point) return;
        limits = conc::read_isovalues_list(*point, max_limits);
    }
    // Rewrites the whole class plane, so it must run before the excluded points are set to -1.
    knot_classes(knots, basin->field, limits);
    const std::string title = read_title();

    // One class lies above the last limit: nine limits give a class count of 10.
    Drawing out(title, grid::NX, grid::NY, static_cast<int32_t>(limits.size()) + 1);
    const std::vector<conc::Point> excluded = read_excluded();
    for (const conc::Point& p : excluded) knots.cls(p.i, p.j) = -1;

    rt::con::cursor(false);
    rt::ProgressLine progress = please_wait();
    cell_polygons(knots, basin->field, limits, out, progress);

    // Both outlines on plane 1, the knot codes: excluded points count as domain knots in the
    // first and are marked with the code 10, which no read code reaches, for the second.
    const std::span<const int32_t> codes(knots.table.data(), static_cast<size_t>(grid::NXY));
    for (const grid::KnotEdge& e : grid::domain_outline(codes)) out.edge(e);
    // The span `codes` views this same table, so the marks show up in the second outline. Land
    // knots keep their 0.
    for (const conc::Point& p : excluded)
        if (knots.code(p.i, p.j) != 0) knots.code(p.i, p.j) = excluded_mark;
    for (const grid::KnotEdge& e : grid::excluded_outline(codes, excluded_mark)) out.edge(e);
    if (pc::exists("CRTEZV.AUX")) {
        read_overlay(*rt::open_required("CRTEZV.AUX"), [&](const Segment& s) {
            // Code-0 segments never arrive here: if segment 10 is one, the first update comes at
            // segment 20 with 2.
            if (s.k % 10 == 0) progress.show(s.k / 10);
            out.line(s.a, s.b);
        });
    }
    // Without this call the drawing would be removed when `out` is destroyed.
    out.close();
    rt::con::cursor(true);
}

}  // namespace melvok
