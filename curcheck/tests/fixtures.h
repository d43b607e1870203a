// Run fixtures of the current-data check: the 12 x 12 basin with its stations, flow points and
// islands, the 60 x 70 basin beyond the current-grid limits, and the transcript of a run.
#pragma once

#include <string>
#include <vector>

#include "testing/runtest.h"

namespace curcheck::testing {

inline std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\r\n";
    return s;
}

// Rows I = 1..nx of ny digits: `ring` on the outer rows and columns, `inner` elsewhere.
inline std::vector<std::string> ringed(int nx, int ny, char ring, char inner) {
    std::vector<std::string> rows(nx, std::string(ny, inner));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            if (i == 0 || i == nx - 1 || j == 0 || j == ny - 1) rows[i][j] = ring;
    return rows;
}

// 12 x 12: boundary knots round the edge and a 2 x 2 block of them at (2..3, 2..3).
inline std::vector<std::string> small_rows() {
    auto rows = ringed(12, 12, '2', '1');
    rows[1][1] = rows[1][2] = rows[2][1] = rows[2][2] = '2';
    return rows;
}

inline std::vector<std::string> mask(int nx, int ny, const std::vector<std::pair<int, int>>& on) {
    std::vector<std::string> rows(nx, std::string(ny, '0'));
    for (auto [i, j] : on) rows[i - 1][j - 1] = '1';
    return rows;
}

// Six stations: (1,6) off the mesh, (10,6) at its boundary, (6,6) accepted, (7,7) too close
// to it, (8,8) accepted (its only near neighbour is omitted), DIRECTIONAL (6,9) accepted.
// Six flow points, the fourth on the island of the first mask block.
inline bktest::Files small_basin() {
    std::vector<std::string> adjust{"12 12 0.0 5.5 0.0", "3 2 0 0 0 0 0 0 0 0 6 1"};
    for (const auto& r : small_rows()) adjust.push_back(r);
    for (const char* rec : {"1 6 1.0 2.0", "10 6 -1.5 0.25", "6 6 12.5 -3.0", "7 7 4.0 4.0",
                            "8 8 0.5 -0.5", "6 9 2.0 1.0", "1 5 1.5 0", "2 2 -2.25 0",
                            "12 6 0.75 0", "5 12 3.0 0", "8 1 12.5 0", "12 10 -0.5 0"})
        adjust.push_back(rec);
    std::vector<std::string> otok{"7"};
    for (const auto& r : mask(12, 12, {{5, 11}, {5, 12}})) otok.push_back(r);
    otok.push_back("8");
    for (const auto& r : mask(12, 12, {{5, 12}, {7, 7}, {7, 8}})) otok.push_back(r);
    std::vector<std::string> izvor{"12 12 1 0.0 5.5 0.0", "0"};
    for (const auto& r : small_rows()) izvor.push_back(r);
    return {{"ADJUST.AUX", lines(adjust)},
            {"OTOK.AUX", lines(otok)},
            {"REST.AUX", lines({"1 2", "3 4", "5 6"})},
            {"IZVOR.AUX", lines(izvor)},
            {"INDCOL.DAT", lines({"1 14"})}};
}

// 60 x 70 of water inside a ring of boundary knots, no data: 3456 current-grid knots and a
// storage of 677376 elements; the concentration grid all land (no knots, no storage).
inline bktest::Files big_basin() {
    std::vector<std::string> adjust{"60 70 0.0 59.0 0.0", "0 0 0 0 0 0 0 0 0 0 0 0"};
    for (const auto& r : ringed(60, 70, '2', '1')) adjust.push_back(r);
    std::vector<std::string> izvor{"60 70 1 0.0 59.0 0.0", "2 7", "8"};
    for (const auto& r : ringed(60, 70, '0', '0')) izvor.push_back(r);
    return {{"ADJUST.AUX", lines(adjust)},
            {"IZVOR.AUX", lines(izvor)},
            {"DOMAIN.AUX", lines({"Test basin with a title longer than thirty",
                                  "1 2 0.866 0.5 7.25", "1.0 2.0 3.0 4.0 5.0", "10.0 20.0"})}};
}

// The records of a transcript without the progress line and empty records, in order; the
// figure program's marks lose the blanked progress line in front of them.
inline std::vector<std::string> messages(const std::string& out) {
    std::vector<std::string> v;
    std::string piece;
    auto keep = [&] {
        const size_t begin = piece.find_first_not_of(' ');
        if (begin != std::string::npos && piece.rfind("progressing", 0) != 0)
            v.push_back(piece.compare(begin, 4, "[zev") == 0 ? piece.substr(begin) : piece);
        piece.clear();
    };
    for (char c : out) {
        if (c == '\n' || c == '\r')
            keep();
        else
            piece += c;
    }
    keep();
    return v;
}

}  // namespace curcheck::testing
