/*
 * Reads the head and knot grid of ADJUST.AUX and writes the edited result. read_adjust does the
 * checking and returns nothing on bad input; readadjust turns that into a fatal message and
 * otherwise fills the shared grid and its size. It also opens centre, which writecentre adds the
 * rows to and closefiles closes, so the three run in that order.
 */
#include "knotedit/files.h"

#include <algorithm>
#include <cstdio>

#include "common/frame/globals.h"
#include "common/viewfiles/scan.h"
#include "knotedit/startup.h"
#include "knotedit/state.h"

namespace knotedit {

namespace {

constexpr size_t record_width = 80;

bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<Adjust> read_adjust(pc::LineSource& src) {
    viewfiles::Scan s(src);
    Adjust a;
    if (s.at_end()) return std::nullopt;
    a.line1 = s.line().substr(0, record_width);
    if (s.at_end()) return std::nullopt;
    a.line2 = s.line().substr(0, record_width);

    const auto head = pc::InFile::from_text(src.name(), a.line1);
    viewfiles::Scan h(*head);
    const auto nx = h.integer();
    const auto ny = h.integer();
    if (!nx || !ny || *nx < 2 || *ny < 1 || *ny > 80 || *nx * *ny > 5000) return std::nullopt;
    a.nx = static_cast<int>(*nx);
    a.ny = static_cast<int>(*ny);

    a.codes.resize(static_cast<size_t>(a.nx) * a.ny);
    for (int i = 0; i < a.nx; ++i) {
        for (int j = 0; j < a.ny; ++j) {
            const auto c = s.character();
            if (!c || *c < '0' || *c > '9') return std::nullopt;
            a.codes[static_cast<size_t>(i) * a.ny + j] = static_cast<uint8_t>(*c - '0');
        }
        // A row runs to its line end: a longer one would shift every row after it.
        if (const auto after = s.character(); after && !is_white(*after)) return std::nullopt;
        // Goes on to the first digit of the next row, past blank lines too.
        s.skip_white();
    }
    return a;
}

std::string flowrecord(int i, int j, double value) {
    char text[64];
    // Knot 3, 12 with 12.5 gives "   3  12 1.2500E+01".
    std::snprintf(text, sizeof text, "%4d%4d%11.4E", i, j, value);
    return text;
}

void readadjust() {
    const auto in = pc::InFile::open("adjust.AUX");
    if (!in) err("File ADJUST.AUX doesn't exist.");
    auto a = read_adjust(*in);
    if (!a) err("Invalid data in file ADJUST.AUX.");
    // The cursor stands on water when the picture begins; a grid without any has no place for it.
    if (std::find(a->codes.begin(), a->codes.end(), 1) == a->codes.end())
        err("No water knot in file ADJUST.AUX.");

    // Opened only after all checks, so bad input ends the run before CENTRE.AUX is replaced.
    centre = pc::OutFile::replace("CENTRE.AUX");
    if (!centre) err("Unable to write file CENTRE.AUX.");
    centre->line(a->line1);
    centre->line(a->line2);
    frame::nx = a->nx;
    frame::ny = a->ny;
    grid = std::move(a->codes);
}

void writecentre() {
    for (int i = 0; i < frame::nx; ++i) {
        std::string row(frame::ny, '0');
        for (int j = 0; j < frame::ny; ++j) row[j] = static_cast<char>(code(i, j) + '0');
        centre->line(row);
    }
}

void closefiles() {
    // Both files are closed before either failure is reported. Without a walk there is no conflx,
    // which counts as success.
    const bool centreok = centre->close();
    const bool conflxok = !conflx || conflx->close();
    if (!centreok) err("Unable to write file CENTRE.AUX.");
    if (!conflxok) err("Unable to write file CONFLX.AUX.");
}

}  // namespace knotedit
