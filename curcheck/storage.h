// The storage estimates of the solver's two systems: the knots and the band storage of the
// current grid and of the concentration grid, each held against its limit, and the smaller
// grid size that an exceeded limit proposes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "curcheck/knots.h"
#include "curcheck/progress.h"

namespace curcheck {

constexpr int32_t knot_limit = 1500;
constexpr float current_storage_limit = 115000.0f;
constexpr int32_t concentration_storage_limit = 100000;

// The proposed grid size, starting as the present one; a reduction factor s proposes
// trunc(NX * s) x trunc(NY * s) in 32-bit reals, and the smallest proposal stays.
struct Proposal {
    int32_t nxnew, nynew;
    Proposal();
    void reduce(float s);
    bool smaller() const;
};

// The reduction factor of each limit, nothing when the limit holds: the knots of either grid
// (s = sqrt(1500/NK)), the current storage SIZE in elements and the concentration band width
// BW of NK2 knots (s = exp(0.333333 ln(limit/storage))). A grid without knots needs no
// storage.
std::optional<float> knot_reduction(int32_t nk);
std::optional<float> current_storage_reduction(float size);
std::optional<float> concentration_storage_reduction(int32_t bw, int32_t nk2);

// Current grid.
bool in_current_grid(const KnotArray& k, int32_t i, int32_t j);
int32_t number_current_grid(
    KnotArray& k, const std::function<void()>& on_row = [] {});
int32_t half_band(
    const KnotArray& k, const std::function<void()>& on_row = [] {});

// Concentration grid (its codes in plane 1).
bool strict_interior(const KnotArray& k, int32_t i, int32_t j);
// Plane 2 becomes the strict-interior marks, then plane 1 the recomputed boundary.
void mark_strict_interior(
    KnotArray& k, const std::function<void()>& on_row = [] {});
void recompute_boundary(
    KnotArray& k, const std::function<void()>& on_row = [] {});
int32_t number_concentration_grid(KnotArray& k);
int32_t band_width(const KnotArray& k);

// The current-grid estimate with its messages and pauses: knots, half band, storage of NC
// data columns.
void estimate_current_grid(KnotArray& k, int32_t nc, Proposal& prop, rt::ProgressLine& p);
// The concentration-grid estimate from IZVOR.AUX. False when the file cannot be opened.
bool estimate_concentration_grid(KnotArray& k, Proposal& prop, rt::ProgressLine& p);

}  // namespace curcheck
