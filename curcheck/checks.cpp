/*
 * Tests the knot grid and the data in stages that share plane 2 of the KnotArray. island_test
 * fills the plane with island masks and clears it, number_mesh then puts the mesh numbers there,
 * and station_tests reads them, so the calls must come in that order. A datum that fails gets a
 * negative state and stays in its row, which keeps the running numbers in the messages equal to
 * the positions in the file.
 */
#include "curcheck/checks.h"

#include <cstdlib>
#include <string>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/format.h"
#include "common/records/listread.h"
#include "curcheck/say.h"

namespace curcheck {

// With NX 10, i runs from 2 to 8, so a block reaches row 9 at most. Overlapping blocks are
// reported one by one: a 2 x 3 patch of boundary knots gives two warnings.
void boundary_block_warnings(const KnotArray& k) {
    for (int32_t i = 2; i <= grid::NX - 2; ++i)
        for (int32_t j = 2; j <= grid::NY - 2; ++j) {
            if (k.code(i, j) != 2 || k.code(i, j + 1) != 2 || k.code(i + 1, j) != 2 ||
                k.code(i + 1, j + 1) != 2)
                continue;
            const std::string where = "around the grid-knots with the grid coordinates" +
                                      rt::fmt_I(i, 4) + "," + rt::fmt_I(j, 3);
            say("(/)");
            say("(1X,A69)", {std::string("There could be entcountered incorrectly calculated "
                                         "velocities")});
            say("(1X,A69)", {where});
            say("(/)");
        }
}

bool island_test(KnotArray& k, CurrentData& d, int32_t& nomit, rt::ProgressLine& p) {
    if (pc::exists("OTOK.AUX") && d.nflow() > 0) {
        auto otok = pc::InFile::open("OTOK.AUX");
        if (!otok) return false;
        // Each block: one record with a number that is not used, then NX mask records.
        while (rt::read_list_or_end(*otok, "i")) {
            // Each mask replaces the one before it, so the flow points have to be tested inside
            // this loop, block by block.
            k.set_numbers(conc::read_knot_codes(*otok, grid::NX, grid::NY));
            p.next();
            for (size_t l = d.nst(); l < d.data.size(); ++l) {
                Datum& f = d.data[l];
                // A point omitted by an earlier block is passed over, so it is counted and
                // reported once. A point off the grid reads 0 here and stays accepted.
                if (f.state < 0 || k.number(f.i, f.j) == 0) continue;
                f.state = on_island;
                ++nomit;
                say("(/,' The flow point at',2I3,') is omitted because it lies at an island.')",
                    {f.i, f.j});
                grid::PAUSEENTER();
            }
        }
    }
    // number_mesh writes only to knots that pass, so a mask mark left here would later look like a
    // mesh number.
    k.clear_numbers();
    return true;
}

// The knot and its eight neighbours must have code 1; the ring two steps away need only be
// non-zero. A boundary knot (code 2) two steps off is therefore allowed, but one next to the knot
// is not.
bool in_mesh(const KnotArray& k, int32_t i, int32_t j) {
    if (k.code(i, j) != 1) return false;
    for (int32_t di = -2; di <= 2; ++di)
        for (int32_t dj = -2; dj <= 2; ++dj) {
            const int32_t c = k.code(i + di, j + dj);
            if (c == 0) return false;
            if (std::abs(di) <= 1 && std::abs(dj) <= 1 && c != 1) return false;
        }
    return true;
}

int32_t number_mesh(KnotArray& k, const std::function<void()>& on_row) {
    return k.number_where(
        2, [&](int32_t i, int32_t j) { return in_mesh(k, i, j); }, on_row);
}

namespace {

void omission(int32_t running, const char* reason_fmt) {
    say("(/)");
    say("(' The current data',I3,' is omitted from the processing because')", {running});
    say(reason_fmt);
    grid::PAUSEENTER();
}

bool at_mesh_boundary(const KnotArray& k, const Datum& s) {
    for (int32_t di = -1; di <= 1; ++di)
        for (int32_t dj = -1; dj <= 1; ++dj)
            if ((di != 0 || dj != 0) && k.number(s.i + di, s.j + dj) == 0) return true;
    return false;
}

}  // namespace

// Three passes, each over the stations that are still accepted. The result is an indicator: three
// omitted stations still return 1.
int32_t station_tests(const KnotArray& k, CurrentData& d, rt::ProgressLine& p) {
    int32_t omitted = 0;
    const int32_t nst = d.nst();
    for (int32_t s = 0; s < nst; ++s) {
        // Coordinates off the grid also give number 0, so such stations are caught here.
        if (k.number(d.data[s].i, d.data[s].j) != 0) continue;
        d.data[s].state = off_mesh;
        omitted = 1;
        omission(s + 1, "(' it does not belong to the numerical mesh.',/)");
    }
    p.next();
    for (int32_t s = 0; s < nst; ++s) {
        if (d.data[s].state < 0 || !at_mesh_boundary(k, d.data[s])) continue;
        omission(s + 1, "(' it is located at the boundary of the numerical mesh.',/)");
        d.data[s].state = off_mesh;
        omitted = 1;
    }
    p.next();
    // All comparisons first, against the stations still accepted at that moment; the
    // messages after them.
    for (int32_t s = 0; s < nst; ++s) {
        Datum& ks = d.data[s];
        if (ks.state < 0) continue;
        // Only earlier stations are compared, so the first of a close pair stays. For stations at
        // I = 5, 6 and 7 with the same J, the second is omitted because of the first; the third
        // then stays, because the second no longer counts.
        for (int32_t m = 0; m < s; ++m) {
            const Datum& ms = d.data[m];
            if (ms.state >= 0 && std::abs(ks.i - ms.i) <= 1 && std::abs(ks.j - ms.j) <= 1) {
                ks.state = too_close;
                omitted = 1;
                break;
            }
        }
    }
    p.next();
    for (int32_t s = 0; s < nst; ++s)
        if (d.data[s].state == too_close)
            omission(s + 1, "(' it is located too close to another one.',/)");
    return omitted;
}

}  // namespace curcheck
