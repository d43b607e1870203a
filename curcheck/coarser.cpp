/*
 * Rewrites the head of a domain file for a new grid size. The two proportions of the old second
 * line are used up by proportioned() and replaced with the size it returns; the title and the
 * other eight numbers are carried over. Order matters: everything is read and formatted before the
 * new file is created, and the old file is deleted only once the new one is closed.
 */
#include "curcheck/coarser.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/domain/domain.h"
#include "common/grid/grid.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/format.h"
#include "common/records/listread.h"

namespace curcheck {

namespace {

// Nearest integer, halves away from zero; the side must fit its 4 columns.
int32_t side(float v) {
    // Negated so that NaN stops as well; 9999.5 itself would round to 10000, five digits.
    if (!(v < 9999.5f)) rt::error_stop("line 2 of DOMAIN.AUX: the new grid does not fit NOVI.AUX");
    return static_cast<int32_t>(std::lround(v));
}

std::string record(std::string_view fmt, const std::vector<rt::Item>& items) {
    return rt::format_checked(fmt, items, "NOVI.AUX").lines.at(0);
}

}  // namespace

GridSize proportioned(const Proposal& prop, float d1, float d2) {
    const float r = (static_cast<float>(grid::NX) * d2) / (static_cast<float>(grid::NY) * d1);
    if (!(std::isfinite(r) && r > 0.0f))
        rt::error_stop("line 2 of DOMAIN.AUX: the proportions give no positive ratio");
    // Enlarging only keeps both sides at or above the proposal: 60 x 70 with D1 = 1, D2 = 2 gives
    // r = 1.714, so a proposed 30 x 35 becomes 30 x 60.
    if (r > 1.0f) return {prop.nxnew, side(static_cast<float>(prop.nynew) * r)};
    return {side(static_cast<float>(prop.nxnew) / r), prop.nynew};
}

void write_coarser_domain(const Proposal& prop) {
    auto dom = pc::InFile::open(domain::file_name);
    if (!dom) return;
    const auto title = std::get<std::string>(rt::read_fixed(*dom, "(A30)", 1).at(0));
    const auto d = rt::read_list(*dom, "rrrrr");
    const auto e = rt::read_list(*dom, "rrrrr");
    dom.reset();

    const GridSize size = proportioned(prop, std::get<float>(d[0]), std::get<float>(d[1]));
    const std::vector<std::string> recs{
        record("(A30)", {title}),
        record("(2I4,3E13.5)", {size.nx, size.ny, d[2], d[3], d[4]}),
        record("(5E13.5)", std::vector<rt::Item>(e.begin(), e.end())),
    };
    auto novi = rt::NewFile::try_create("NOVI.AUX");
    if (!novi) return;
    for (const auto& r : recs) novi->line(r);
    novi->close();
    if (!pc::remove_file(domain::file_name)) rt::error_stop("cannot delete DOMAIN.AUX");
    novi->keep();
}

}  // namespace curcheck
