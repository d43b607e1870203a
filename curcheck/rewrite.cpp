/*
 * Writes the accepted data back and pairs each accepted flow point with a correction record. One
 * loop feeds both files, so their running numbers agree. The correction file is closed first and
 * the data file last, and only then is the cleanup guard released.
 */
#include "curcheck/rewrite.h"

#include <memory>
#include <numeric>

#include "common/grid/grid.h"
#include "common/records/errstop.h"
#include "common/records/files.h"
#include "common/records/format.h"
#include "common/records/listread.h"
#include "curcheck/say.h"

namespace curcheck {

namespace {

// Removes the correction file of a rewrite that did not complete.
struct Unfinished {
    // Set only after this run has created the file, so a CORRECT.AUX that was there before is not
    // removed.
    bool correct = false;
    ~Unfinished() {
        if (correct) pc::remove_file("CORRECT.AUX");
    }
};

void write_lines(pc::OutFile& out, const std::vector<std::string>& lines) {
    for (const auto& l : lines) out.line(l);
}

// More than two boundary knots among the direct neighbours.
bool crowded_by_boundary(const KnotArray& k, const Datum& f) {
    // code() gives 0 off the grid, so points on the edge need no special case.
    const int n = (k.code(f.i - 1, f.j) == 2) + (k.code(f.i + 1, f.j) == 2) +
                  (k.code(f.i, f.j - 1) == 2) + (k.code(f.i, f.j + 1) == 2);
    return n > 2;
}

}  // namespace

int32_t count_rest(pc::LineSource& rest) {
    int32_t n = 0;
    while (n < 10 && rt::read_list_or_end(rest, "ii")) ++n;
    return n;
}

bool rewrite_current_data(const CurrentData& d, const KnotArray& k, int32_t nomit,
                          rt::ProgressLine& p, int32_t& nc) {
    const auto acc = accepted_counts(d);
    // Nothing omitted and no flow points: the file can stay as it is, and every station counts two
    // columns.
    if (nomit == 0 && acc[flow_points] == 0) {
        nc = 2 * d.nst();
        return true;
    }
    // Declared before the file pointer, so on an early exit the file object is destroyed first and
    // the removal follows.
    Unfinished unfinished;
    std::unique_ptr<pc::OutFile> correct;
    int32_t nrest = 0;
    if (acc[flow_points] > 0) {
        correct = pc::OutFile::create_new("CORRECT.AUX");
        if (!correct) return false;
        unfinished.correct = true;
        if (auto rest = pc::InFile::open("REST.AUX")) nrest = count_rest(*rest);
    }
    // The old ADJUST.AUX stays until the new one is complete, and stays for good when the
    // rewrite stops before.
    auto adjust = pc::OutFile::replace("ADJUST.AUX");
    if (!adjust) rt::error_stop("cannot open ADJUST.AUX for writing");
    p.next();
    write_lines(*adjust, head_records(d));
    write_lines(*adjust, station_records(d));
    p.next();

    int32_t nr = 0;
    for (size_t l = d.nst(); l < d.data.size(); ++l) {
        const Datum& f = d.data[l];
        // correct is open only when accepted_counts() found a flow point, so this test must agree
        // with that count.
        if (f.state < 0) continue;
        ++nr;
        const std::vector<rt::Item> corr{nrest, nr, f.v1};
        correct->line(rt::format_checked("(2I4,3E13.5)", corr, "CORRECT.AUX").lines.at(0));
        adjust->line(flow_record(f, nr));
        // With three REST.AUX records, five accepted points get 1 2 3 1 2; with none, each gets 1.
        if (nr >= nrest) nr = 0;
        if (crowded_by_boundary(k, f)) {
            grid::BELL();
            say("(/,' The flow point at',2I3,' may cause trouble. If the processing')", {f.i, f.j});
            say("(' aborts you should shift slightly the point along the boundary.',/)");
        }
    }
    if (correct) rt::close_written(*correct);
    if (!adjust->close()) rt::error_stop("cannot write ADJUST.AUX");
    unfinished.correct = false;

    // Two columns for a station, one for a flow point: 3 stations and 5 flow points give 11.
    nc = 2 * std::accumulate(acc.begin(), acc.begin() + flow_points, 0) + acc[flow_points];
    return true;
}

}  // namespace curcheck
