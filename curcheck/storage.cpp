/*
 * Estimates whether the current grid and the concentration grid fit the solver's limits on knots
 * and band storage, and turns each exceeded limit into a smaller proposed grid size. Both
 * estimates work on one KnotArray, with codes in plane 1 and numbers in plane 2: knots are
 * numbered first, then the band is measured from those numbers. The concentration estimate
 * replaces the codes with those of IZVOR.AUX, so the current-grid estimate has to come before it.
 * Both feed the same Proposal, which keeps the smallest size.
 */
#include "curcheck/storage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/grid/concfiles.h"
#include "common/grid/grid.h"
#include "common/records/errstop.h"
#include "common/records/listread.h"
#include "curcheck/say.h"

namespace curcheck {

// Takes the grid size at construction, so the grid block must be set before a Proposal is made.
Proposal::Proposal() : nxnew(grid::NX), nynew(grid::NY) {}

// Scales from the present grid, not from the last proposal, so several factors do not multiply. On
// 60 x 70, s = 0.659 gives 39 x 46, and a later s = 0.554 gives 33 x 38.
void Proposal::reduce(float s) {
    nxnew = std::min(nxnew, static_cast<int32_t>(static_cast<float>(grid::NX) * s));
    nynew = std::min(nynew, static_cast<int32_t>(static_cast<float>(grid::NY) * s));
}

bool Proposal::smaller() const {
    return nxnew < grid::NX || nynew < grid::NY;
}

namespace {

// Scaling both sides by s scales the knots by about s squared and the band by about s, hence
// storage by s cubed; the knot limit alone needs only a square root.
float cube_root_factor(float limit, float storage) {
    return std::exp(0.333333f * std::log(limit / storage));
}

}  // namespace

std::optional<float> knot_reduction(int32_t nk) {
    if (nk <= knot_limit) return std::nullopt;
    return std::sqrt(static_cast<float>(knot_limit) / static_cast<float>(nk));
}

std::optional<float> current_storage_reduction(float size) {
    if (!(size > current_storage_limit)) return std::nullopt;
    return cube_root_factor(current_storage_limit, size);
}

std::optional<float> concentration_storage_reduction(int32_t bw, int32_t nk2) {
    // Dividing the limit avoids forming the product for the test, and the zero check must come
    // first. With 1500 knots the quotient is 66, so a band of 66 passes and 67 (100500 elements)
    // does not.
    if (nk2 == 0 || bw <= concentration_storage_limit / nk2) return std::nullopt;
    return cube_root_factor(static_cast<float>(concentration_storage_limit),
                            static_cast<float>(bw * nk2));
}

// Land may not lie within two knots, nor a boundary knot (code 2) within one; a code 2 two knots
// away is allowed. Codes off the grid read as 0 and so count as land.
bool in_current_grid(const KnotArray& k, int32_t i, int32_t j) {
    const int32_t c = k.code(i, j);
    if (c == 0 || c == 2) return false;
    for (int32_t di = -2; di <= 2; ++di)
        for (int32_t dj = -2; dj <= 2; ++dj) {
            const int32_t n = k.code(i + di, j + dj);
            if (n == 0) return false;
            if (n == 2 && std::abs(di) <= 1 && std::abs(dj) <= 1) return false;
        }
    return true;
}

int32_t number_current_grid(KnotArray& k, const std::function<void()>& on_row) {
    // The margin of 3 leaves the three outer rows and columns unnumbered, even where the predicate
    // would pass in row 3.
    return k.number_where(
        3, [&](int32_t i, int32_t j) { return in_current_grid(k, i, j); }, on_row);
}

// Each coupled pair is met from both ends, so the positive difference is enough. The knot itself
// gives 1, and 0 comes back only when nothing is numbered. With 64 numbered knots to a row, the
// farthest partner is 3 * 64 + 3 ahead, giving 196.
int32_t half_band(const KnotArray& k, const std::function<void()>& on_row) {
    int32_t hb = 0;
    for (int32_t i = 1; i <= grid::NX; ++i) {
        on_row();
        for (int32_t j = 1; j <= grid::NY; ++j) {
            const int32_t n = k.number(i, j);
            if (n == 0) continue;
            for (int32_t di = -3; di <= 3; ++di)
                for (int32_t dj = -3; dj <= 3; ++dj) {
                    const int32_t m = k.number(i + di, j + dj);
                    if (m != 0) hb = std::max(hb, m - n + 1);
                }
        }
    }
    return hb;
}

bool strict_interior(const KnotArray& k, int32_t i, int32_t j) {
    if (k.code(i, j) == 0) return false;
    for (int32_t di = -1; di <= 1; ++di)
        for (int32_t dj = -1; dj <= 1; ++dj)
            if (k.code(i + di, j + dj) == 0) return false;
    return true;
}

// Only plane 2 is written while plane 1 is read, so the visiting order does not matter.
void mark_strict_interior(KnotArray& k, const std::function<void()>& on_row) {
    for (int32_t i = 1; i <= grid::NX; ++i) {
        on_row();
        for (int32_t j = 1; j <= grid::NY; ++j) k.set_number(i, j, strict_interior(k, i, j));
    }
}

// Needs the marks of mark_strict_interior still in plane 2. Because these stay fixed while codes
// change, a knot altered here cannot influence its neighbours. On a 5 x 5 grid of code 1, the edge
// becomes 2 and the inner 3 x 3 stays 1.
void recompute_boundary(KnotArray& k, const std::function<void()>& on_row) {
    for (int32_t i = 1; i <= grid::NX; ++i) {
        on_row();
        for (int32_t j = 1; j <= grid::NY; ++j) {
            const int32_t c = k.code(i, j);
            if (c == 0 || c >= 3 || k.number(i, j) != 0) continue;
            bool next_to_interior = false;
            for (int32_t di = -1; di <= 1; ++di)
                for (int32_t dj = -1; dj <= 1; ++dj)
                    if ((di != 0 || dj != 0) && k.number(i + di, j + dj) != 0)
                        next_to_interior = true;
            k.set_code(i, j, next_to_interior ? 2 : 0);
        }
    }
}

int32_t number_concentration_grid(KnotArray& k) {
    int32_t nk2 = 0;
    // Overwrites the strict-interior marks, so the boundary must be recomputed before this.
    for (int32_t i = 1; i <= grid::NX; ++i)
        for (int32_t j = 1; j <= grid::NY; ++j) k.set_number(i, j, k.code(i, j) == 1 ? ++nk2 : 0);
    return nk2;
}

// Full band: largest step up, largest step down and the diagonal. A 3 x 3 block of numbered knots
// gives 3 + 3 + 1 = 7; with no knots the result is 1.
int32_t band_width(const KnotArray& k) {
    int32_t up = 0, down = 0;
    for (int32_t i = 2; i <= grid::NX - 1; ++i)
        for (int32_t j = 2; j <= grid::NY - 1; ++j) {
            const int32_t n = k.number(i, j);
            if (n == 0) continue;
            for (const auto& [di, dj] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int32_t m = k.number(i + di, j + dj);
                if (m == 0) continue;
                up = std::max(up, m - n);
                down = std::max(down, n - m);
            }
        }
    return up + down + 1;
}

namespace {

void coarser_grid_line() {
    say("(' A coarser grid will be tried from an earlier phase of the processing.',/)");
}

// Record 2 of the grid file: a count NS and NS integers in one list read, so that they may
// run on over the following records; none of them is used.
void skip_counted_list(pc::LineSource& src) {
    auto stop = [&](const char* why) {
        rt::error_stop("line " + std::to_string(src.line_no()) + " of " + src.name() + ": " + why);
    };
    // Until the count is read, the loops run on have_count alone; afterwards on left. Records "2
    // 7" and "8" give a count of 2 and its two integers. A count of 0 ends at once, and whatever
    // else stands on the last record is dropped with it.
    bool have_count = false;
    int32_t left = 0;
    while (!have_count || left > 0) {
        const auto line = src.next();
        if (!line) rt::error_stop("end of " + src.name() + " inside the point list");
        std::string_view rest = *line;
        while (!have_count || left > 0) {
            const size_t b = rest.find_first_not_of(" ,\t");
            if (b == std::string_view::npos) break;
            // The last item has no separator after it, so the end is clamped to the length of the
            // record.
            const size_t e = std::min(rest.find_first_of(" ,\t", b), rest.size());
            const auto v = rt::parse_list_int(rest.substr(b, e - b));
            rest.remove_prefix(e);
            if (!v) stop("not an integer");
            if (have_count) {
                --left;
            } else {
                if (*v < 0 || *v > 10000) stop("a count outside 0..10000");
                have_count = true;
                left = *v;
            }
        }
    }
}

}  // namespace

void estimate_current_grid(KnotArray& k, int32_t nc, Proposal& prop, rt::ProgressLine& p) {
    k.clear_numbers();
    const auto row = [&] { p.next(); };
    const int32_t nk = number_current_grid(k, row);
    if (const auto s = knot_reduction(nk)) {
        say("(' The actual and available number of knots are:',I5,',',I5,' respectively.')",
            {nk, knot_limit});
        say("(/)");
        coarser_grid_line();
        grid::PAUSEENTER();
        prop.reduce(*s);
    }
    const int32_t hb = half_band(k, row);
    // NC data columns are stored beside the half band, for each knot. A half band of 196 without
    // data and 3456 knots make 677376 elements, an excess of 489.02 %.
    const float size = static_cast<float>(hb + nc) * static_cast<float>(nk);
    if (const auto s = current_storage_reduction(size)) {
        const float excess = (size - current_storage_limit) * 100.0f / current_storage_limit;
        say("(/)");
        say("(/,' An excess of knots has occured by',F10.2,'% .')", {excess});
        say("(' Stiffness matrix occupies',F9.0,' elements.')", {size});
        say("(/)");
        coarser_grid_line();
        grid::PAUSEENTER();
        prop.reduce(*s);
    }
}

bool estimate_concentration_grid(KnotArray& k, Proposal& prop, rt::ProgressLine& p) {
    auto izvor = pc::InFile::open("IZVOR.AUX");
    // Leaves the codes and the proposal untouched when the file cannot be opened.
    if (!izvor) return false;
    rt::read_list(*izvor, "ii");  // the file's own dimensions: the current data's are used
    skip_counted_list(*izvor);
    k.set_codes(conc::read_knot_codes(*izvor, grid::NX, grid::NY));
    izvor.reset();

    const auto row = [&] { p.next(); };
    // These three steps depend on their order: marks, then codes from the marks, then numbers over
    // the marks.
    mark_strict_interior(k, row);
    recompute_boundary(k, row);
    const int32_t nk2 = number_concentration_grid(k);
    if (const auto s = knot_reduction(nk2)) {
        say("(' Your processing of the CONCENTRATION field will be ')");
        say("(' aborted due to a greater number of knots than allowed.',/)");
        coarser_grid_line();
        grid::PAUSEENTER();
        prop.reduce(*s);
    }
    // band_width reads the numbers just assigned in plane 2. Its result of 1 for an empty grid
    // does no harm, as zero knots give no reduction.
    if (const auto s = concentration_storage_reduction(band_width(k), nk2)) {
        say("(' Your processing of the CONCENTRATION field will be ')");
        say("(' aborted due to insufficient size of arrays.',/)");
        grid::PAUSEENTER();
        prop.reduce(*s);
    }
    return true;
}

}  // namespace curcheck
