// The current data file ADJUST.AUX: the header, the twelve group counts, the knot code grid
// and up to 30 data records (measuring stations and flow points), as the check reads them
// and as it writes the accepted ones back in fixed columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dosfile.h"

namespace curcheck {

constexpr int ngroups = 12;
constexpr int max_data = 30;
// Positions in record order: groups 1 to 10 (0..9), DIRECTIONAL (10), flow points (11).
constexpr int directional = 10;
constexpr int flow_points = 11;

// Datum states.
constexpr int32_t accepted = 1;
constexpr int32_t too_close = -1;
constexpr int32_t off_mesh = -2;
constexpr int32_t on_island = -4;

// One row of the data table: a station (I J V1 V2) or a flow point (I J Q and a fourth value).
struct Datum {
    int32_t i = 0, j = 0;
    float v1 = 0, v2 = 0;
    int32_t state = accepted;
};

struct CurrentData {
    float a = 0, b = 0, c = 0;
    std::array<int32_t, ngroups> counts{};  // record order
    std::vector<Datum> data;                // record order
    std::vector<int32_t> codes;             // plane-1 order

    // Stations: groups 1 to 10 and DIRECTIONAL, data 1..nst(); the flow points follow.
    int32_t nst() const;
    int32_t nflow() const { return counts[flow_points]; }
};

// Reads the file, checking the grid limits and the counts before anything is stored, and
// sets the grid block (grid::NX, NY, NXY). A short or damaged file is an error stop; so is
// a flow point whose I or J cannot be written back in its 4 columns.
CurrentData read_adjust(pc::LineSource& src);

// The records of the rewritten file, accepted data only: the header, the accepted counts
// (flow points at position 11, DIRECTIONAL at 12 again), the knot codes and the stations.
// The flow-point records follow from flow_record().
std::vector<std::string> head_records(const CurrentData& d);
std::vector<std::string> station_records(const CurrentData& d);
std::string flow_record(const Datum& p, int32_t nr);

// Accepted count of each group, in record order.
std::array<int32_t, ngroups> accepted_counts(const CurrentData& d);

}  // namespace curcheck
