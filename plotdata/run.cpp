#include "plotdata/run.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/console.h"
#include "common/records/dialog.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/listread.h"
#include "platform/textcells.h"
#include "plotdata/mosaic.h"
#include "plotdata/polupo.h"

namespace plot {
namespace {

constexpr int max_isolines = 20;
constexpr int max_path = 1001;  // the first point and 1000 more

// The field and the working grid: plane 1 and plane 2 hold 1 for water and 0 for land.
struct Basin {
    std::vector<float> field;
    std::vector<int32_t> work;
};

// The field file's first block, unscaled, and the knot codes of IZVOR.AUX. Nothing when
// neither field file can be opened.
std::optional<Basin> read_basin() {
    auto field =
        pc::exists("REZUL.AUX") ? rt::open_required("REZUL.AUX") : pc::InFile::open("REZUL0.AUX");
    if (!field) return std::nullopt;
    auto izvor = rt::open_required("IZVOR.AUX");
    rt::read_list(*field, "rr");  // CMIN and CMAX, not used here
    const conc::GridHead head = conc::read_grid_head(*izvor);
    grid::set_block(head.nx, head.ny);
    Basin b;
    b.field = conc::read_field_rows(*field, head.nx, head.ny);
    const std::vector<int32_t> codes = conc::read_knot_codes(*izvor, head.nx, head.ny);
    b.work.assign(2 * codes.size(), 0);
    for (size_t k = 0; k < codes.size(); ++k)
        b.work[k] = b.work[codes.size() + k] = codes[k] != 0 ? 1 : 0;
    return b;
}

// MOSAIC.AUX complete, then POLUPO.AUX traced. Both names are tested before either file is
// created, and a failed write removes both again, so it never leaves half a set of plot files.
void write_plot_files(Basin& b, const std::vector<float>& iso) {
    for (const char* name : {"POLUPO.AUX", "MOSAIC.AUX"})
        if (pc::exists(name)) rt::error_stop(std::string(name) + " already exists");
    rt::NewFile polupo("POLUPO.AUX");
    rt::NewFile mosaic("MOSAIC.AUX");
    polupo.line(extent_record(grid::NX, grid::NY));

    if (auto opier = pc::InFile::open("OPIER.AUX")) {
        const std::vector<conc::Point> path =
            conc::read_excluded(*opier, max_path, grid::NX, grid::NY);
        // A point on land stays in the path but is not excluded.
        for (const conc::Point& p : path)
            if (b.work[grid::GRIDINDEX(p.i, p.j) - 1] == 1)
                b.work[grid::GRIDINDEX2(p.i, p.j) - 1] = -1;
        write_excluded_path(mosaic, path);
    }
    write_domain_outline(mosaic, b.work);
    mosaic.close();

    rt::con::cursor(false);
    trace_isolines(polupo, b.field, b.work, iso);
    polupo.close();
    rt::con::cursor(true);
}

}  // namespace

std::string question_text(const std::vector<std::string>& legend) {
    std::string q = " of the reconstructed concentration field? (Y/N): ";
    if (legend.size() >= 3) q.replace(22, 20, pc::blank_controls(legend[2], pc::ShownOn::console));
    return q;
}

void run() {
    rt::con::record("");
    rt::con::record(" Do you wish a HPGL-file for plotting (printing)");
    std::vector<std::string> legend;
    if (pc::exists("LEGEND.AUX"))
        legend = conc::read_legend(*rt::open_required("LEGEND.AUX"), 3, 20);
    rt::con::open_record(question_text(legend));
    if (rt::con::no(rt::con::answer())) return;

    std::vector<float> iso;
    std::optional<Basin> basin;
    if (auto point = pc::InFile::open("POINT.AUX")) {
        iso = conc::read_isovalues_list(*point, max_isolines);
        point.reset();
        basin = read_basin();
        if (!basin) return;
    }
    if (iso.empty()) {
        rt::con::record("");
        rt::con::record("");
        rt::con::record(" Values of iso-lines are not define. RETRY the processing once more.");
        rt::con::record("");
        return;
    }
    write_plot_files(*basin, iso);
}

}  // namespace plot
