#include "curcheck/run.h"

#include <memory>

#include "common/records/errstop.h"
#include "curcheck/adjust.h"
#include "curcheck/checks.h"
#include "curcheck/coarser.h"
#include "curcheck/knots.h"
#include "curcheck/omit.h"
#include "curcheck/progress.h"
#include "curcheck/rewrite.h"
#include "curcheck/storage.h"
#include "curcheck/zev.h"

namespace curcheck {
namespace {

// The run up to its end; a return before the last step is an early end.
void check(rt::ProgressLine& p) {
    auto src = pc::InFile::open("ADJUST.AUX");
    if (!src) return;
    CurrentData d = read_adjust(*src);
    src.reset();
    KnotArray k;
    k.set_codes(d.codes);
    boundary_block_warnings(k);
    start_zev("0");
    p.next();
    p.next();  // the stations and data counted (the counts already stand in record order)

    int32_t nomit = 0;
    if (!island_test(k, d, nomit, p)) return;
    number_mesh(k, [&] { p.next(); });
    p.next();
    nomit += station_tests(k, d, p);

    int32_t nc = 0;
    if (!rewrite_current_data(d, k, nomit, p, nc)) return;

    Proposal prop;
    estimate_current_grid(k, nc, prop, p);
    if (!estimate_concentration_grid(k, prop, p)) return;
    if (prop.smaller())
        write_coarser_domain(prop);
    else if (nomit != 0)
        omission_notice();
}

}  // namespace

void run() {
    rt::ProgressLine p = progress_line();
    check(p);
    p.blank();
    start_zev("1");
}

}  // namespace curcheck
