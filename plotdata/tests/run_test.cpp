// Whole runs of plotprep on tiny basins: the console transcript, the exit status and every
// byte of the plot files.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plotdata/tests/basin.h"
#include "testing/runtest.h"

namespace {

using bktest::crlf;
using plottest::field_block;
using plottest::izvor;
using plottest::ramp;

// The leading blank of each record written by run() is carriage control and is not shown; the
// empty first record accounts for the newline at the start.
const std::string question =
    "\nDo you wish a HPGL-file for plotting (printing)"
    "\nof the reconstructed concentration field? (Y/N): ";

// The 3 x 3 basin of water with C(I,J) = I - 1 and the isolines 0.5 and 2.0.
bktest::Run ramp_run() {
    // The tests below take their own copy of this run and change single files in it. It has no
    // OPIER.AUX and no LEGEND.AUX, so by default there is no excluded path and the question keeps
    // its standard words.
    bktest::Run r;
    r.program = "plotprep";
    r.input = "y\n";
    r.files = {{"IZVOR.AUX", izvor({"111", "111", "111"})},
               {"REZUL.AUX", field_block(ramp(3, 3))},
               {"POINT.AUX", " 0.5000E+00\n 0.2000E+01\n"}};
    return r;
}

// What plotprep traces on the ramp basin: x = 0.5 in the cells of row 1 from both triangles;
// x = 2.0, the largest value of the cells of row 2, as a zero-length record from triangle 1
// and the flat edge O-Q2 of triangle 2.
const std::string ramp_polupo = crlf(
    "  0.00  0.00  2.00  2.00\n"
    "  1  1  1  0.50  0.00  0.50  0.50\n"
    "  1  1  1  0.50  1.00  0.50  0.50\n"
    "  1  1  2  0.50  1.00  0.50  1.50\n"
    "  1  1  2  0.50  2.00  0.50  1.50\n"
    "  2  2  1  2.00  0.00  2.00  0.00\n"
    "  2  2  1  2.00  1.00  2.00  0.00\n"
    "  2  2  1  2.00  0.00  2.00  1.00\n"
    "  2  2  1  2.00  1.00  2.00  1.00\n"
    "  2  2  2  2.00  1.00  2.00  1.00\n"
    "  2  2  2  2.00  2.00  2.00  1.00\n"
    "  2  2  2  2.00  1.00  2.00  2.00\n"
    "  2  2  2  2.00  2.00  2.00  2.00\n");

// Two isolines give three progress lines, because the pass that ends the loop calls the progress
// line too. MOSAIC.AUX is created but stays empty: an all-water basin has no outline edges, and
// without excluded points there is no path.
TEST(PlotRun, TracesTheRampWithProgressLine) {
    const bktest::Run r = ramp_run();
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.out, question +
                           "\r please wait      "
                           "\r please wait .    "
                           "\r please wait ..   \n");
    EXPECT_EQ(res.err, "");
    EXPECT_EQ(bktest::outputs(r, res),
              (bktest::Files{{"MOSAIC.AUX", ""}, {"POLUPO.AUX", ramp_polupo}}));
}

// Knot (I,J) lies at x = I - 1, y = J - 1, so C(1,2) is at (0,1) and C(2,1) at (1,0). In the first
// case v = 1 lies halfway between 0 and 2 on both axes, which gives (0,0.5) and (0.5,0), while
// triangle 2 has the corners 2, 2 and 4 and gives nothing. In the second, v = 3 is met only at
// C(2,1), a corner that both triangles share, so each writes that one point as both ends.
TEST(PlotRun, OneCellUnderThePlotRules) {
    // Cell (1,1) of a 2 x 2 basin: triangle 1 has a = C(1,1), triangle 2 a = C(2,2), both
    // b1 = C(1,2) and b2 = C(2,1).
    struct Case {
        const char* what;
        float c11, c12, c21, c22, v;
        // The records expected after the extent record, which is the same in every case.
        const char* records;
    } cases[] = {
        {"plain crossing; triangle 2 lies above v", 0, 2, 2, 4, 1,
         "  1  1  1  0.00  0.50  0.50  0.00\n"},
        {"v at the maximum of both: a zero-length record each", 1, 2, 3, 0, 3,
         "  1  1  1  1.00  0.00  1.00  0.00\n"
         "  1  1  1  1.00  0.00  1.00  0.00\n"},
        {"diagonal at v, origin above and below: one record each", 3, 1, 1, 0, 1,
         "  1  1  1  0.00  1.00  1.00  0.00\n"
         "  1  1  1  0.00  1.00  1.00  0.00\n"},
        {"three values at v: the edge O-Q1", 1, 1, 1, 1, 1,
         "  1  1  1  0.00  0.00  0.00  1.00\n"
         "  1  1  1  0.00  1.00  1.00  1.00\n"},
    };
    for (const Case& c : cases) {
        bktest::Run r = ramp_run();
        // The smaller grid needs both files replaced: the field is read with the NX and NY that
        // IZVOR.AUX gives.
        r.files["IZVOR.AUX"] = izvor({"11", "11"});
        r.files["REZUL.AUX"] = field_block({{c.c11, c.c12}, {c.c21, c.c22}});
        r.files["POINT.AUX"] = std::to_string(c.v) + "\n";
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 0) << res.err;
        EXPECT_EQ(res.files.at("POLUPO.AUX"),
                  crlf("  0.00  0.00  1.00  1.00\n" + std::string(c.records)))
            << c.what;
    }
}

// Line 3 of LEGEND.AUX in place of the question's words. It comes from a file: its control
// bytes reach the console as blanks, its CP437 letters (9Bh, E1h) as they are.
TEST(PlotRun, LegendTitleReplacesTheWordsOfTheQuestion) {
    const struct {
        const char* title;
        const char* words;  // the 20 columns in the question
    } cases[] = {
        // 15 characters: five blanks fill the columns, and no question mark.
        {"Plume in a bay.", "Plume in a bay.     "},
        {"\x1b]0;x\aPlume\x1b\x9b\xe1\tbay\x7f", " ]0;x Plume \x9b\xe1 bay  "},
    };
    for (const auto& c : cases) {
        bktest::Run r = ramp_run();
        r.input = "n\n";
        r.files["LEGEND.AUX"] = "concentration (ppb):\nfree text\n" + std::string(c.title) + "\n";
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 0);
        EXPECT_EQ(res.out,
                  "\nDo you wish a HPGL-file for plotting (printing)"
                  "\nof the reconstructed " +
                      std::string(c.words) + " (Y/N): \n");
        EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
    }
}

// The legend is read before the question is put together, and three lines are asked for, so the
// run stops without coming to the answer.
TEST(PlotRun, LegendOfTwoLinesIsAnErrorStop) {
    bktest::Run r = ramp_run();
    r.files["LEGEND.AUX"] = "concentration (ppb):\nfree text\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.err.find("LEGEND.AUX"), std::string::npos) << res.err;
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// Three newlines lead in: two empty records, then the start of the message's own line. After the
// message come one more empty record and the line end at the close of the run.
const std::string retry =
    "\n\n\nValues of iso-lines are not define. RETRY the processing once more.\n\n";

TEST(PlotRun, NoIsolineValuesGivesTheRetryMessageAndNoFiles) {
    // An empty value file: the field and the grid are read first.
    bktest::Run r = ramp_run();
    // The file opens but yields no values, so run() passes the reading of the basin and then stops
    // at the test for an empty list.
    r.files["POINT.AUX"] = "";
    bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.out, question + retry);
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});

    // No value file: the message comes before any field or grid file is looked for.
    r.files = {};
    // Without POINT.AUX the basin is never read, so the list must be found empty before the basin
    // is used. Status 0 with no input files at all shows that order.
    res = bktest::run(r);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.out, question + retry);
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

TEST(PlotRun, IsolineValueThatIsNotANumberIsAnErrorStop) {
    bktest::Run r = ramp_run();
    r.files["POINT.AUX"] = " 0.5000E+00\n\n two\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: line 3 of POINT.AUX: not a number\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// REZUL0.AUX is absent as well, so read_basin() returns nothing and run() leaves without a message
// and with status 0. This differs from a missing IZVOR.AUX, which is an error stop.
TEST(PlotRun, NoFieldFileEndsQuietly) {
    bktest::Run r = ramp_run();
    r.files.erase("REZUL.AUX");
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.out, question + "\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

TEST(PlotRun, ExistingPlotFileStopsBeforeEitherIsCreated) {
    // Each name is tried alone, since a test of only the first file would let the other one be
    // created before the stop.
    for (const char* present : {"MOSAIC.AUX", "POLUPO.AUX"}) {
        bktest::Run r = ramp_run();
        r.files[present] = "left from an earlier run\r\n";
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 1) << present;
        EXPECT_EQ(res.err, "error: " + std::string(present) + " already exists\n");
        // No progress line follows the question: the names are tested before any tracing starts.
        EXPECT_EQ(res.out, question + "\n");
        // The file put there beforehand is an input of the run, so an empty result means that its
        // partner was not created.
        EXPECT_EQ(bktest::outputs(r, res), bktest::Files{}) << present;
    }
}

// A disk that fills while POLUPO.AUX is traced leaves neither plot file, MOSAIC.AUX complete
// by then included, so the next run with room is refused for nothing.
TEST(PlotRun, AFailedWriteLeavesNeitherPlotFile) {
    bktest::Run r = ramp_run();
    r.files["OPIER.AUX"] = "1 1\n1 2\n";
    r.file_size_limit = 200;
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: cannot write POLUPO.AUX\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});

    r.file_size_limit = 0;
    const bktest::RunResult again = bktest::run(r);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.files.at("MOSAIC.AUX"), crlf("  1  1  1  2\n"));
    EXPECT_EQ(again.files.count("POLUPO.AUX"), 1u);
}

TEST(PlotRun, MissingOrShortInputIsAnErrorStopBeforeAnyOutput) {
    struct Case {
        std::string file;
        std::optional<std::string> text;  // nothing: the file is missing
        std::string err;
    } cases[] = {
        {"IZVOR.AUX", std::nullopt, "error: cannot open IZVOR.AUX for reading\n"},
        {"IZVOR.AUX", izvor({"111", "111", "111"}).substr(0, 28),
         "error: end of IZVOR.AUX at line 5\n"},
        {"REZUL.AUX", field_block(ramp(2, 3)), "error: end of REZUL.AUX at line 4\n"},
    };
    for (const Case& c : cases) {
        bktest::Run r = ramp_run();
        if (c.text)
            r.files[c.file] = *c.text;
        else
            r.files.erase(c.file);
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 1) << c.file;
        EXPECT_EQ(res.err, c.err);
        EXPECT_EQ(bktest::outputs(r, res), bktest::Files{}) << c.file;
    }
}

// These are 5050 knots. The next test has far more rows but only 2002 knots and passes the limits,
// so a large NX alone is not what is refused here.
TEST(PlotRun, GridBeyondTheLimitsStopsBeforeAnyOutput) {
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = "101 50 0 0.0 1.0 0.0\n0\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_NE(res.err.find("IZVOR.AUX"), std::string::npos) << res.err;
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// The extent is formatted after both plot files have been created, so this run depends on the
// error stop removing them again. The empty result covers MOSAIC.AUX too, although the number that
// fails belongs to POLUPO.AUX.
TEST(PlotRun, ExtentThatOverflowsItsFieldLeavesNoPlotFile) {
    // 1001 x 2 knots is within the grid limits, but xmax = 1000.00 does not fit (F6.2).
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = izvor(std::vector<std::string>(1001, "11"));
    r.files["REZUL.AUX"] = field_block(ramp(1001, 2));
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: POLUPO.AUX: a number does not fit its field\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// A cell needs the knots of row I + 1, so with NX = 1 nothing is traced, although 0.5 lies between
// the first two values. The extent is still written, with NX - 1 = 0 and NY - 1 = 2.
TEST(PlotRun, GridOfOneRowHasNoCells) {
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = izvor({"111"});
    r.files["REZUL.AUX"] = field_block({{0.0f, 1.0f, 2.0f}});
    r.files["POINT.AUX"] = " 0.5000E+00\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(
        bktest::outputs(r, res),
        (bktest::Files{{"MOSAIC.AUX", ""}, {"POLUPO.AUX", crlf("  0.00  0.00  0.00  2.00\n")}}));
}

TEST(PlotRun, ExcludedPathComesBeforeTheDomainOutline) {
    // Knot (3,3) is land: cell (2,2) has three water corners and writes its edges at
    // constant I, then at constant J. The isoline lies outside the field.
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = izvor({"111", "111", "110"});
    r.files["POINT.AUX"] = " 0.5000E+01\n";
    // Three points give two path records. These knots are water and become excluded, but that is
    // marked in plane 2 only; the outline is taken from plane 1 and does not change.
    r.files["OPIER.AUX"] = "1 2\n1 3\n2 3\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(bktest::outputs(r, res),
              (bktest::Files{{"MOSAIC.AUX", crlf("  1  2  1  3\n"
                                                 "  1  3  2  3\n"
                                                 "  2  2  2  3\n"
                                                 "  2  2  3  2\n")},
                             {"POLUPO.AUX", crlf("  0.00  0.00  2.00  2.00\n")}}));
}

TEST(PlotRun, ExcludedPathSkipsPointsOffTheGridAndEndsAfter1001Points) {
    bktest::Run r = ramp_run();
    r.files["POINT.AUX"] = " 0.5000E+01\n";
    // The point 9 9 is dropped before the path is joined, so its neighbours in the file are
    // connected directly: three lines give one record.
    r.files["OPIER.AUX"] = "3 3\n9 9\n1 1\n";
    bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.files.at("MOSAIC.AUX"), crlf("  3  3  1  1\n"));

    std::string points;
    // J runs 1, 2, 3 and starts again, so every point is on the grid and only the limit on their
    // number can shorten the path.
    for (int n = 0; n < 1005; ++n) points += "2 " + std::to_string(1 + n % 3) + "\n";
    r.files["OPIER.AUX"] = points;
    res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    std::string path;
    // 1001 points kept out of 1005 give 1000 records, n = 1 to 1000.
    for (int n = 1; n < 1001; ++n)
        path +=
            "  2  " + std::to_string(1 + (n - 1) % 3) + "  2  " + std::to_string(1 + n % 3) + "\n";
    EXPECT_EQ(res.files.at("MOSAIC.AUX"), crlf(path));
}

// With v = 1.5, the edge from C(1,1) = 0 to C(1,2) = 3 is crossed halfway, at (0,0.5). The
// diagonal falls from 3 at (0,1) to 1 at (1,0) and is crossed at three quarters, (0.75,0.25). The
// edge from C(2,1) = 1 to the substituted 2 is crossed at (1,0.5); with the stored 100 that point
// would lie close to (1,0). The single excluded point makes no path record, so MOSAIC.AUX is
// empty.
TEST(PlotRun, ExcludedKnotTakesTheMeanOfItsEdgeNeighbours) {
    // Knot (2,2) is excluded: its 100 becomes (3 + 1)/2 = 2, and both triangles are traced
    // with that value.
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = izvor({"11", "11"});
    r.files["REZUL.AUX"] = field_block({{0.0f, 3.0f}, {1.0f, 100.0f}});
    r.files["POINT.AUX"] = " 0.1500E+01\n";
    r.files["OPIER.AUX"] = "2 2\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(bktest::outputs(r, res),
              (bktest::Files{{"MOSAIC.AUX", ""},
                             {"POLUPO.AUX", crlf("  0.00  0.00  1.00  1.00\n"
                                                 "  1  1  1  0.00  0.50  0.75  0.25\n"
                                                 "  1  1  1  1.00  0.50  0.75  0.25\n")}}));
}

TEST(PlotRun, TotalFieldIsPreferredAndTheComponentIsNotScaled) {
    // With both field files the total field is traced.
    bktest::Run r = ramp_run();
    // A constant field of 7 meets neither 0.5 nor 2.0, so tracing this file by mistake would leave
    // the extent record alone.
    r.files["REZUL0.AUX"] = field_block(std::vector<std::vector<float>>(3, {7, 7, 7}));
    bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.files.at("POLUPO.AUX"), ramp_polupo);

    // Only the component file: its first block as stored, whatever the weights say.
    r = ramp_run();
    // Two component blocks: the ramp first, then the constant 7. The expected records can only
    // come from the first.
    r.files["REZUL0.AUX"] =
        field_block(ramp(3, 3), 1) + field_block(std::vector<std::vector<float>>(3, {7, 7, 7}), 2);
    // A weight of 5 would turn the ramp into 0, 5, 10 and move the 0.5 isoline from x = 0.5 to x =
    // 0.1, so scaling would show in the records.
    r.files["TEZINE.AUX"] = "2 0 0.0\n 0.5000E+01 0.5000E+01\n";
    r.files.erase("REZUL.AUX");
    res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.files.at("POLUPO.AUX"), ramp_polupo);
}

TEST(PlotRun, OnlyTheFirstTwentyIsolineValuesAreTraced) {
    bktest::Run r = ramp_run();
    r.files["IZVOR.AUX"] = izvor({"11", "11"});
    r.files["REZUL.AUX"] = field_block(ramp(2, 2));
    r.files["POINT.AUX"] = "";
    // All 25 values are equal, so the traced isolines differ only in their number K and the limit
    // shows in how many there are.
    for (int k = 0; k < 25; ++k) r.files["POINT.AUX"] += " 0.5000E+00\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    std::string polupo = "  0.00  0.00  1.00  1.00\n";
    for (int k = 1; k <= 20; ++k) {
        // K is set to the three columns of its I3 field: two blanks before one digit, one before
        // two.
        const std::string kk = (k < 10 ? "  " : " ") + std::to_string(k);
        // The field is 0 at x = 0 and 1 at x = 1, so each of the two triangles gives one segment
        // at x = 0.5, ending on the diagonal at (0.5,0.5).
        polupo += kk + "  1  1  0.50  0.00  0.50  0.50\n" + kk + "  1  1  0.50  1.00  0.50  0.50\n";
    }
    EXPECT_EQ(res.files.at("POLUPO.AUX"), crlf(polupo));
    // 21 calls of the progress line: the last one shows two dots.
    EXPECT_EQ(res.out.substr(res.out.size() - 20), "\r please wait ..   \n");
}

}  // namespace
