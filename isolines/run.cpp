/*
 * Takes one concentration field from the exchange files to a finished drawing: run() settles which
 * field applies, shows its limits, collects isoline values and a title, traces, then writes the
 * labels and the table. The field file is read strictly forward: header, rows, then the rest for
 * hand_over(). A weighted component has its limits and its values scaled alike, so both stay
 * comparable. The grid:: sizes set along the way are shared state that the later steps depend on.
 */
#include "isolines/run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/grid/outline.h"
#include "common/records/console.h"
#include "common/records/dialog.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/format.h"
#include "isolines/drawing.h"
#include "isolines/excluded.h"
#include "isolines/handover.h"
#include "isolines/labels.h"
#include "isolines/notice.h"
#include "isolines/tracing.h"
#include "platform/textcells.h"

namespace melvas {
namespace {

constexpr int max_isolines = 9;

// The minimum/maximum line, with the quantity label of LEGEND.AUX when there is one.
void min_max(float cmin, float cmax) {
    std::string text = " The minimal and maximal values of the concentration field: ";
    if (pc::exists("LEGEND.AUX")) {
        auto legend = rt::open_required("LEGEND.AUX");
        const std::string label = conc::read_legend(*legend, 1, 60)[0].substr(0, 20);
        // Offset 39 is where "concentration field: " starts, 21 characters up to the end of the
        // text; the label's 20 and a blank fill the same width. Control bytes from the file would
        // otherwise act on the console.
        text.replace(39, 21, pc::blank_controls(label, pc::ShownOn::console) + " ");
    }
    rt::con::record(text);
    const rt::Item values[] = {cmin, cmax};
    rt::con::write("(2E13.3)", values);
    grid::BELL();
}

// Typed isoline values; none when the user does not define them.
std::vector<float> typed_isovalues() {
    std::vector<float> iso;
    rt::con::open_record(" Do you wish to define isolines? (Y/N): ");
    // An answer that is neither yes nor no goes on to the first value here, whereas at the later
    // question it ends the list.
    if (rt::con::no(rt::con::answer())) return iso;
    for (int k = 0; k < max_isolines; ++k) {
        rt::con::record("");
        rt::con::open_record(" Enter the value of isoline: ");
        iso.push_back(std::get<float>(rt::con::read_list("r")[0]));
        rt::con::record("");
        rt::con::open_record(" More? (Y/N): ");
        if (!rt::con::yes(rt::con::answer())) break;
    }
    return iso;
}

// POINT.AUX written and read back, so that the values traced are those of the file.
std::vector<float> isovalue_file(const std::vector<float>& iso) {
    {
        auto out = rt::replace_required("POINT.AUX");
        conc::write_isovalues(*out, iso);
        rt::close_written(*out);
    }
    // The file keeps four digits: a typed 1.23456 is stored as 0.1235E+01, so 1.235 is what gets
    // traced and tabled. The block above has closed the file before it is opened again.
    auto in = rt::open_required("POINT.AUX");
    return conc::read_isovalues(*in, static_cast<int>(iso.size()));
}

// CRTEZ.AUX with its title: line 3 of LEGEND.AUX (read before the file is created), else a
// title typed after it is created. A blank, the first 78 characters, a blank.
std::unique_ptr<Drawing> titled_drawing() {
    std::string buffer;
    const bool legend = pc::exists("LEGEND.AUX");
    if (legend) buffer = conc::read_legend(*rt::open_required("LEGEND.AUX"), 3, 80)[2];
    auto out = std::make_unique<Drawing>();
    if (!legend) {
        grid::BELL();
        rt::con::empty_line_group();
        rt::con::list_text(" Enter title for the figure of reconstructed ");
        rt::con::list_text("             concentration field");
        rt::con::empty_line_group();
        buffer = rt::con::ask_line();
    }
    rt::con::empty_line_group();
    // 1 + 78 + 1 makes the 80 columns of the record, so title() neither cuts nor fills it.
    out->title(' ' + rt::fmt_A(buffer, 78) + ' ');
    return out;
}

void interpretation_table(const std::vector<Label>& labels, const std::vector<float>& iso) {
    rt::con::empty_line_group();
    rt::con::record("     Interpretation of isolines:");
    rt::con::record("");
    rt::con::empty_line_group();
    rt::con::record("          Code   Field values");
    rt::con::empty_line_group();
    // The vectors run in parallel, entry k belonging to isoline k + 1. An isoline without a label
    // has no number in the figure to explain, so it gets no row.
    for (size_t k = 0; k < iso.size(); ++k)
        if (labels[k].number != 0) rt::con::record(table_row(labels[k].number, iso[k]));
}

}  // namespace

std::vector<float> default_isovalues(float cmin, float cmax) {
    std::vector<float> iso;
    // Limits 2 and 12 give d = 1 and the values 3 to 11. Equal limits give nine equal values.
    const float d = (cmax - cmin) / 10.0f;
    for (int k = 1; k <= max_isolines; ++k) iso.push_back(static_cast<float>(k) * d + cmin);
    return iso;
}

std::string table_row(int32_t number, float value) {
    return std::string(11, ' ') + rt::fmt_I(number, 2) + "   " +
           (value <= 1000.0f ? rt::fmt_F(value, 8, 2) : rt::fmt_E(value, 10, 3));
}

void run() {
    const bool components = pc::exists("REZUL0.AUX");
    if (!components && pc::exists("INFORM5.AUX") && !mass_balance_notice()) return;

    // REZUL0.AUX was just seen, so failing to open it is an error stop; without REZUL.AUX the run
    // simply ends, with nothing drawn.
    std::unique_ptr<pc::InFile> field =
        components ? rt::open_required("REZUL0.AUX") : pc::InFile::open("REZUL.AUX");
    if (!field) return;
    auto izvor = rt::open_required("IZVOR.AUX");
    // The grid's limits are checked before anything is shown or written.
    const conc::GridHead head = conc::read_grid_head(*izvor);

    conc::Weights weights;
    if (components) {
        auto tezine = pc::InFile::open("TEZINE.AUX");
        if (!tezine) return;
        weights = conc::read_weights(*tezine);
    }
    conc::FieldHeader h = conc::read_field_header(*field, components);
    rt::con::empty_line_group();

    const Component comp = component_notices(h.kcomp, weights);
    if (comp == Component::declined) return;
    const bool illustrate = comp == Component::illustrated;
    std::vector<float> iso;
    if (illustrate) {
        // The limits are scaled like the values further down, because the default isolines are
        // spaced between them.
        h.cmin = weights.scale(h.kcomp, h.cmin);
        h.cmax = weights.scale(h.kcomp, h.cmax);
        min_max(h.cmin, h.cmax);
        iso = typed_isovalues();
    }

    grid::set_block(head.nx, head.ny);
    // The rows are read even for a trivial component: this moves the file past its first block,
    // where hand_over() has to start.
    std::vector<float> c = conc::read_field_rows(*field, head.nx, head.ny);
    if (illustrate && weights.scales(h.kcomp))
        for (float& v : c) v = weights.scale(h.kcomp, v);

    // A run refuses the new files it is to write before it writes anything: the drawing and
    // the label file, or for a trivial component its marker.
    const std::vector<const char*> outputs =
        illustrate ? std::vector{"CRTEZ.AUX", "DOPUN2.AUX"} : std::vector{"CRTEZB.AUX"};
    for (const char* name : outputs)
        if (pc::exists(name)) rt::error_stop(std::string(name) + " already exists");
    if (components) hand_over(*field);
    field.reset();

    if (!illustrate) {
        izvor.reset();
        rt::NewFile marker("CRTEZB.AUX");
        marker.line(rt::fmt_A("TRIVIAL", 80));
        marker.close();
        return;
    }

    std::vector<int32_t> work(2 * static_cast<size_t>(grid::NXY));
    {
        const std::vector<int32_t> codes = conc::read_knot_codes(*izvor, head.nx, head.ny);
        izvor.reset();
        for (int32_t k = 0; k < grid::NXY; ++k) {
            // Both planes start as 1 for water and 0 for land, whatever the nonzero code: 2 and 3
            // both become 1. choose_label() relies on this, since it takes only marks above 1 as
            // traced cells.
            const int32_t w = codes[static_cast<size_t>(k)] != 0 ? 1 : 0;
            work[static_cast<size_t>(k)] = w;
            work[static_cast<size_t>(grid::NXY + k)] = w;
        }
    }

    if (iso.empty()) iso = default_isovalues(h.cmin, h.cmax);
    iso = isovalue_file(iso);

    std::unique_ptr<Drawing> out = titled_drawing();
    out->extent(grid::NX, grid::NY);
    mark_excluded(work);
    auto edge = [&](const grid::KnotEdge& e) {
        // Knots count from 1 and the drawing from 0, so knot (1,1) lies at 0.00 0.00.
        out->segment(static_cast<float>(e.i1 - 1), static_cast<float>(e.j1 - 1),
                     static_cast<float>(e.i2 - 1), static_cast<float>(e.j2 - 1), 0);
    };
    for (const grid::KnotEdge& e : grid::domain_outline(work)) edge(e);
    rt::con::cursor(false);
    rt::ProgressLine progress = reading_data();
    const std::vector<Label> labels = trace_isolines(*out, c, work, iso, progress);
    // Has to follow the tracing, which keeps its cell marks in plane 1: the 20s written there
    // would pass for traced cells.
    if (write_grid_copy(work))
        for (const grid::KnotEdge& e : grid::excluded_outline(work, excluded_mark)) edge(e);
    out->close();
    progress.blank();
    rt::con::empty_line_group();
    rt::con::cursor(true);

    write_labels(labels);
    interpretation_table(labels, iso);
    grid::PAUSEENTER();
    rt::con::empty_line_group();
}

}  // namespace melvas
