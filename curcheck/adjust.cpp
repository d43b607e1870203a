/*
 * Reads ADJUST.AUX into a CurrentData and formats its records again for the rewrite. The file and
 * the memory order the last two groups differently, so the reader swaps them on the way in and
 * head_records swaps them back on the way out. In between, the checks only change the state of a
 * datum: rows are never removed, and a negative state keeps a row out of the counts and station
 * records. Reading also sets the global grid block, on which the later grid look-ups depend.
 */
#include "curcheck/adjust.h"

#include <numeric>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/errstop.h"
#include "common/records/format.h"
#include "common/records/listread.h"

namespace curcheck {

namespace {

std::string at_line(const pc::LineSource& src) {
    return "line " + std::to_string(src.line_no()) + " of " + src.name() + ": ";
}

// An I4 field holds -999..9999.
bool fits_i4(int32_t v) {
    return v >= -999 && v <= 9999;
}

std::string one_record(std::string_view fmt, std::initializer_list<rt::Item> items) {
    const std::vector<rt::Item> v(items);
    return rt::format_checked(fmt, v, "ADJUST.AUX").lines.at(0);
}

}  // namespace

int32_t CurrentData::nst() const {
    // The end of the sum is exclusive, so positions 0 to 10 are added and the flow points at 11
    // are left out.
    return std::accumulate(counts.begin(), counts.begin() + flow_points, 0);
}

CurrentData read_adjust(pc::LineSource& src) {
    CurrentData d;
    const auto head = rt::read_list(src, "iirrr");
    const int32_t nx = std::get<int32_t>(head[0]);
    const int32_t ny = std::get<int32_t>(head[1]);
    // The limits are checked before the sizes become global and before they set how many knot
    // codes are read.
    grid::check_limits(nx, ny, src.name().c_str());
    grid::set_block(nx, ny);
    d.a = std::get<float>(head[2]);
    d.b = std::get<float>(head[3]);
    d.c = std::get<float>(head[4]);

    const auto counts = rt::read_list(src, std::string(ngroups, 'i'));
    // 64 bits wide, so that twelve large 32-bit counts cannot overflow before the limit is tested.
    int64_t total = 0;
    for (int g = 0; g < ngroups; ++g) {
        const int32_t n = std::get<int32_t>(counts[g]);
        // Without this stop, counts such as 40 and -15 would add up to 25 and pass the limit
        // below.
        if (n < 0) rt::error_stop(at_line(src) + "a group count below 0");
        total += n;
        d.counts[g] = n;
    }
    if (total > max_data)
        rt::error_stop(at_line(src) + "more than " + std::to_string(max_data) + " data");
    // The file holds the flow points at position 11 and DIRECTIONAL at 12, the records the
    // other way round: in memory the counts stand in record order.
    std::swap(d.counts[directional], d.counts[flow_points]);

    d.codes = conc::read_knot_codes(src, nx, ny);

    // Taken after the swap, since nst() expects record order. With 5 stations, l = 5 is the first
    // flow point.
    const int32_t nst = d.nst();
    for (int32_t l = 0; l < total; ++l) {
        const auto rec = rt::read_list(src, "iirr");
        Datum datum{std::get<int32_t>(rec[0]), std::get<int32_t>(rec[1]), std::get<float>(rec[2]),
                    std::get<float>(rec[3])};
        // Stations need no such test here: station_tests gives one off the grid a negative state,
        // and station_records then leaves it out.
        if (l >= nst && !(fits_i4(datum.i) && fits_i4(datum.j)))
            rt::error_stop(at_line(src) + "a flow point's I or J does not fit 4 columns");
        d.data.push_back(datum);
    }
    return d;
}

// `row` walks the data in step with the groups and must advance over omitted rows too. Counts 2
// and 1 with states 1, -1, 1 give accepted counts 1 and 1.
std::array<int32_t, ngroups> accepted_counts(const CurrentData& d) {
    std::array<int32_t, ngroups> acc{};
    size_t row = 0;
    for (int g = 0; g < ngroups; ++g)
        for (int32_t n = 0; n < d.counts[g]; ++n, ++row)
            if (d.data[row].state >= 0) ++acc[g];
    return acc;
}

std::vector<std::string> head_records(const CurrentData& d) {
    std::vector<std::string> recs;
    recs.push_back(one_record("(2I4,3E13.5)", {grid::NX, grid::NY, d.a, d.b, d.c}));
    auto acc = accepted_counts(d);
    // Back to file order: 3 DIRECTIONAL stations and 2 flow points are written as 2, then 3.
    std::swap(acc[directional], acc[flow_points]);
    const std::vector<rt::Item> counts(acc.begin(), acc.end());
    recs.push_back(rt::format_checked("(20I4)", counts, "ADJUST.AUX").lines.at(0));
    for (int32_t i = 1; i <= grid::NX; ++i) {
        std::string row;
        for (int32_t j = 1; j <= grid::NY; ++j)
            row += rt::fmt_I(d.codes[grid::GRIDINDEX(i, j) - 1], 1);
        recs.push_back(row);
    }
    return recs;
}

std::vector<std::string> station_records(const CurrentData& d) {
    std::vector<std::string> recs;
    for (int32_t k = 0; k < d.nst(); ++k) {
        const Datum& s = d.data[k];
        if (s.state >= 0) recs.push_back(one_record("(2I4,3E13.5)", {s.i, s.j, s.v1, s.v2}));
    }
    return recs;
}

// The number nr takes the fourth place, so the v2 that was read for a flow point is not written
// back.
std::string flow_record(const Datum& p, int32_t nr) {
    return one_record("(2I4,E13.5,I4)", {p.i, p.j, p.v1, nr});
}

}  // namespace curcheck
