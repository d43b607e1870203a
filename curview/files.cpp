/*
 * Turns the current data file and the velocity grid into vectors and formats the lines of station
 * results. read_adjust does the parsing and reports failure as an empty optional, while
 * load_adjust wraps it for the run and makes failure fatal. The two readers differ in strictness:
 * bad counts or stations reject the whole data file, but a short velocity grid is accepted as far
 * as it goes.
 */
#include "curview/files.h"

#include <cstdio>

#include "common/frame/infile.h"
#include "common/frame/msgbox.h"
#include "common/viewfiles/scan.h"
#include "common/viewfiles/viewfiles.h"

namespace curview {

namespace {

constexpr int ngroups = 12;
constexpr long max_data = 30;

// The twelve group counts and, after the knot codes, the station records they count.
bool readcounts(viewfiles::Scan& s, long counts[ngroups]) {
    long sum = 0;
    for (int k = 0; k < ngroups; ++k) {
        const auto c = s.integer();
        if (!c || *c < 0) return false;
        counts[k] = *c;
        sum += *c;
    }
    return sum <= max_data;
}

bool readstations(viewfiles::Scan& s, const long counts[ngroups], std::vector<Station>& out) {
    long circ = 0;
    for (int k = 0; k < 10; ++k) circ += counts[k];
    // Group 11 (counts[10]) has no records read here, though it counts towards max_data. With
    // counts[0] = 2, groups 2 to 10 adding up to 3 and counts[11] = 1, records 0-1 are general,
    // 2-4 circulation and 5 directional.
    const long total = circ + counts[11];
    for (long k = 0; k < total; ++k) {
        Station st;
        for (double* v : {&st.x, &st.y, &st.vxread, &st.vyread}) {
            const auto r = s.real();
            if (!r) return false;
            *v = *r;
        }
        st.vx = st.vxread;
        st.vy = st.vyread;
        st.kind = k < counts[0] ? general : k < circ ? circulation : directional;
        out.push_back(st);
    }
    return true;
}

}  // namespace

std::optional<Adjust> read_adjust(pc::LineSource& src, bool withstations) {
    viewfiles::Scan s(src);
    const auto nx = s.integer();
    // Each value is read only if the one before it scanned, so testing the last one, c, vouches
    // for all five.
    const auto ny = nx ? s.integer() : std::nullopt;
    const auto a = ny ? s.real() : std::nullopt;
    const auto b = a ? s.real() : std::nullopt;
    const auto c = b ? s.real() : std::nullopt;
    if (!c) return std::nullopt;
    const auto size = viewfiles::gridsize(*nx, *ny, *a, *b);
    if (!size) return std::nullopt;
    Adjust g{*size, {}, {}};

    long counts[ngroups] = {};
    if (withstations) {
        if (!readcounts(s, counts)) return std::nullopt;
    } else {
        s.line();
        s.line();
    }
    s.skip_white();
    g.codes = viewfiles::read_codes(s, g.nx, g.ny);
    if (withstations && !readstations(s, counts, g.stations)) return std::nullopt;
    return g;
}

Adjust load_adjust(bool withstations) {
    auto a = read_adjust(*frame::openrequired("adjust.AUX"), withstations);
    // baddata ends the run, which is why the result can be dereferenced below.
    if (!a) frame::baddata("ADJUST.AUX");
    return std::move(*a);
}

Velocity read_velocity(pc::LineSource& src, int nx, int ny) {
    viewfiles::Scan s(src);
    Velocity v;
    // Zeros go in first so that the early return below leaves full-sized vectors. For ny = 3,
    // values 1-3 fill vx[0..2], 4-6 vy[0..2] and 7-9 vx[3..5].
    v.vx.assign(static_cast<size_t>(nx) * ny, 0.0);
    v.vy.assign(v.vx.size(), 0.0);
    for (int i = 0; i < nx; ++i) {
        for (std::vector<double>* comp : {&v.vx, &v.vy}) {
            for (int j = 0; j < ny; ++j) {
                const auto r = s.real();
                if (!r) return v;
                (*comp)[static_cast<size_t>(i) * ny + j] = *r;
            }
        }
    }
    return v;
}

std::string stationrecord(const Station& s) {
    // Room for the widest fixed-point form of a double.
    char text[1024];
    // The widths supply the gaps between the numbers: a y of 1000.00 fills its seven columns and
    // touches x.
    std::snprintf(text, sizeof text, "%d %d%8.2f%7.2f%14.5E%13.5E", s.kept ? 1 : 0,
                  s.changed ? 1 : 0, s.x, s.y, s.vx, s.vy);
    return text;
}

}  // namespace curview
