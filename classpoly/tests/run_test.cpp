// Whole runs of melvok on tiny basins: the console transcript, the exit status and every byte
// of CRTEZB.AUX.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/runtest.h"

namespace {

using bktest::crlf;

const std::string question = "\nDo you wish a coloured illustration? (Y/N): \n\n";
const std::string title(
    " Plume in the bay                                                               ");

// The squares of cell (I,J) cut into side x side, by A along I then B along J, in the given
// classes: the records as the file holds them.
std::string squares(int i, int j, int side, const std::vector<int>& classes) {
    std::string s;
    const double h = 1.0 / side;
    for (int a = 0; a < side; ++a)
        for (int b = 0; b < side; ++b) {
            const double x = i - 1 + a * h, y = j - 1 + b * h;
            char rec[64];
            std::snprintf(rec, sizeof rec, "%2d 4%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f\n",
                          classes[static_cast<size_t>(a * side + b)], x, y, x, y + h, x + h, y + h,
                          x + h, y);
            s += rec;
        }
    return s;
}

// 4 x 4 knots, row I = 1 land, limits 1 and 2:
//   I = 2:  0.5  1.5  1.5  1.5
//   I = 3:  0.5  1.5  9.0* 1.5
//   I = 4:  0.5  2.5  9.0* 1.5      (* excluded)
// The excluded list also holds a land knot and three knots off the grid, (2,5) among them,
// whose linear index would be that of the water knot (3,1).
bktest::Run bay() {
    bktest::Run r;
    r.program = "melvok";
    r.input = "\n";
    r.files["IZVOR.AUX"] = crlf("4 4 0 0.0 0.75 0.0\n0\n0000\n1111\n1221\n1111\n");
    r.files["REZUL.AUX"] = crlf(
        " 0.000E+00 0.900E+01 0.000E+00\n"
        "    0.000000    0.000000    0.000000    0.000000\n"
        "    0.500000    1.500000    1.500000    1.500000\n"
        "    0.500000    1.500000    9.000000    1.500000\n"
        "    0.500000    2.500000    9.000000    1.500000\n");
    r.files["POINT.AUX"] = crlf(" 0.1000E+01\n 0.2000E+01\n");
    r.files["CRTEZ.AUX"] = crlf(" Plume in the bay\n  0.00  0.00  3.00  3.00\n");
    r.files["OPIER.AUX"] = crlf("3 3\n1 2\n9 9\n4 3 7\n2 5\n0 3\n");
    return r;
}

// 25 segments; 3, 10 and 17 of code 0. Segment 2 has a field without a point (two implied
// decimals), segment 5 a negative coordinate.
std::string overlay_in() {
    std::string s = "  breakwater and pipe\n   0.00   0.00   3.00   3.00\n";
    for (int k = 1; k <= 25; ++k) {
        char seg[40];
        const int code = (k == 3 || k == 10 || k == 17) ? 0 : 1 + k % 2;
        std::snprintf(seg, sizeof seg, "%7.2f%7.2f%7.2f%7.2f%2d\n", k * 0.1, 0.5, k * 0.1 + 0.05,
                      1.25, code);
        s += seg;
    }
    s.replace(s.find("   0.20   0.50"), 7, "    150");
    s.replace(s.find("   0.50   0.50"), 7, "  -0.50");
    return crlf(s);
}

std::string overlay_out() {
    std::string s;
    for (int k = 1; k <= 25; ++k) {
        if (k == 3 || k == 10 || k == 17) continue;
        char rec[40];
        const double x1 = k == 2 ? 1.5 : k == 5 ? -0.5 : k * 0.1;
        std::snprintf(rec, sizeof rec, " 0 2%7.2f%7.2f%7.2f%7.2f\n", x1, 0.5, k * 0.1 + 0.05, 1.25);
        s += rec;
    }
    return s;
}

const std::string bay_classes =
    squares(2, 1, 4, {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2}) + squares(2, 2, 1, {2}) +
    squares(2, 3, 1, {2}) + squares(3, 1, 3, {1, 2, 2, 1, 2, 2, 2, 2, 3}) +
    squares(3, 2, 4, {2, 2, 2, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2}) + squares(3, 3, 1, {2});

// The domain outline of the cells of row 1, then the line joining (3,3) and (4,3).
const std::string bay_outlines =
    " 0 2   1.00   0.00   1.00   1.00\n"
    " 0 2   1.00   1.00   1.00   2.00\n"
    " 0 2   1.00   2.00   1.00   3.00\n"
    " 0 2   2.00   2.00   3.00   2.00\n";

TEST(MelvokRun, BayWithExcludedPointsAndOverlay) {
    bktest::Run r = bay();
    r.files["CRTEZV.AUX"] = overlay_in();
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.err, "");
    // Rows 1 to 3 of the cell loop, then segment 20 of the overlay (segment 10 is code 0): its
    // two dots leave the third one standing.
    EXPECT_EQ(res.out, question +
                           "\r please wait .    "
                           "\r please wait ..   "
                           "\r please wait ...  "
                           "\r please wait ...  \n");
    EXPECT_EQ(bktest::outputs(r, res),
              (bktest::Files{{"CRTEZB.AUX", crlf(title + "\n   0.00   0.00   3.00   3.00 3\n" +
                                                 bay_classes + bay_outlines + overlay_out())}}));
}

TEST(MelvokRun, AnswerNWritesNothing) {
    bktest::Run r = bay();
    r.input = "n\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.out, question + "\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// 3 x 3 knots of water, all 1.75, from the component file with CB = 1 and W(1) = 2, twelve
// isoline values 1 to 12: only nine are class limits, the class count 10 is glued to ymax.
bktest::Run component_run(int kcomp) {
    bktest::Run r;
    r.program = "melvok";
    r.input = "y\n";
    r.files["IZVOR.AUX"] = crlf("3 3 0 0.0 0.5 0.0\n0\n111\n111\n111\n");
    std::string rows;
    for (int i = 0; i < 3; ++i) rows += "    1.750000    1.750000    1.750000\n";
    r.files["REZUL0.AUX"] = crlf(" 0.0 2.0 0.0 " + std::to_string(kcomp) + "\n" + rows);
    r.files["TEZINE.AUX"] = crlf("1 0 1.0\n 0.200E+01\n");
    r.files["POINT.AUX"] = crlf(
        " 0.1000E+01\n 0.2000E+01\n 0.3000E+01\n 0.4000E+01\n 0.5000E+01\n 0.6000E+01\n"
        " 0.7000E+01\n 0.8000E+01\n 0.9000E+01\n 0.1000E+02\n 0.1100E+02\n 0.1200E+02\n");
    r.files["CRTEZ.AUX"] = crlf(" Plume in the bay\n");
    return r;
}

TEST(MelvokRun, ComponentScalingAndTwelveValues) {
    struct Case {
        int kcomp;
        int cls;                           // of the four cells
    } cases[] = {{1, 3}, {0, 2}, {2, 2}};  // 1.75 scaled to 2.5; unscaled outside 1..NQ
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kcomp);
        const bktest::Run r = component_run(c.kcomp);
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 0) << res.err;
        EXPECT_EQ(bktest::outputs(r, res),
                  (bktest::Files{{"CRTEZB.AUX",
                                  crlf(title + "\n   0.00   0.00   2.00   2.0010\n" +
                                       squares(1, 1, 1, {c.cls}) + squares(1, 2, 1, {c.cls}) +
                                       squares(2, 1, 1, {c.cls}) + squares(2, 2, 1, {c.cls}))}}));
    }
}

TEST(MelvokRun, EarlyEndsWriteNothing) {
    bktest::Run no_weights = component_run(1);
    no_weights.files.erase("TEZINE.AUX");
    bktest::Run no_field = bay();
    no_field.files.erase("REZUL.AUX");
    bktest::Run no_limits = bay();
    no_limits.files.erase("POINT.AUX");
    for (const bktest::Run& r : {no_weights, no_field, no_limits}) {
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 0);
        EXPECT_EQ(res.err, "");
        EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
    }
}

TEST(MelvokRun, AnExistingDrawingIsLeftAsItWas) {
    bktest::Run r = bay();
    r.files["crtezb.aux"] = "from an earlier run\r\n";
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: CRTEZB.AUX already exists\n");
    EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
}

// The limits of the tables are checked, and the inputs read, before CRTEZB.AUX is created.
TEST(MelvokRun, ErrorStopsBeforeTheDrawing) {
    struct Case {
        const char* what;
        std::string name, bytes;  // the file replaced or, when empty, removed
        const char* err;
    } cases[] = {
        {"grid of 5050 knots", "IZVOR.AUX", crlf("101 50 0 0.0 1.0 0.0\n0\n"),
         "error: IZVOR.AUX: grid of 101 x 50 knots is beyond the limits"},
        {"NY above 80", "IZVOR.AUX", crlf("2 81 0 0.0 1.0 0.0\n0\n"),
         "error: IZVOR.AUX: grid of 2 x 81 knots"},
        {"21 weights", "TEZINE.AUX", crlf("21 0 1.0\n 0.2000E+01\n"),
         "error: line 1 of TEZINE.AUX: 21 weights, at most 20"},
        {"isoline value not a number", "POINT.AUX", crlf(" 0.1000E+01\n one\n"),
         "error: line 2 of POINT.AUX"},
        {"no isoline drawing", "CRTEZ.AUX", "", "error: cannot open CRTEZ.AUX for reading"},
        {"empty isoline drawing", "CRTEZ.AUX", "\x1a", "error: end of CRTEZ.AUX at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bktest::Run r = component_run(1);
        if (c.bytes.empty())
            r.files.erase(c.name);
        else
            r.files[c.name] = c.bytes;
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 1);
        EXPECT_EQ(res.err.rfind(c.err, 0), 0u) << res.err;
        EXPECT_EQ(bktest::outputs(r, res), bktest::Files{});
    }
}

// An overlay segment that cannot be read stops the run with the records written up to then
// left in the drawing. One whose number does not fit a field of the drawing cannot be
// written: the drawing is removed, nothing is filled with asterisks, and the next run is not
// refused for a CRTEZB.AUX left behind.
TEST(MelvokRun, OverlayFaultsStopTheRun) {
    const std::string drawn = title + "\n   0.00   0.00   2.00   2.0010\n" + squares(1, 1, 1, {2}) +
                              squares(1, 2, 1, {2}) + squares(2, 1, 1, {2}) +
                              squares(2, 2, 1, {2}) + " 0 2   0.10   0.20   0.30   0.40\n";
    struct Case {
        const char* segment;
        const char* err;
        bool kept;  // the records before the faulty segment stay
    } cases[] = {
        {"   0.10   0.20   0.30   0.40 1\n 1.0E+5   0.00   1.00   1.00 1\n",
         "error: CRTEZB.AUX: a number does not fit its field\n", false},
        {"   0.10   0.20   0.30   0.40 1\n   0.1x   0.00   1.00   1.00 1\n",
         "error: line 4 of CRTEZV.AUX", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        bktest::Run r = component_run(0);
        r.files["CRTEZV.AUX"] = crlf(std::string("title\nextent\n") + c.segment);
        const bktest::RunResult res = bktest::run(r);
        EXPECT_EQ(res.status, 1);
        EXPECT_EQ(res.err.rfind(c.err, 0), 0u) << res.err;
        const bktest::Files left =
            c.kept ? bktest::Files{{"CRTEZB.AUX", crlf(drawn)}} : bktest::Files{};
        EXPECT_EQ(bktest::outputs(r, res), left);
        if (c.kept) continue;

        r.files = res.files;
        r.files["CRTEZV.AUX"] = crlf("title\nextent\n   0.10   0.20   0.30   0.40 1\n");
        const bktest::RunResult again = bktest::run(r);
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.files.at("CRTEZB.AUX"), crlf(drawn));
    }
}

// Eight rows of knots, all land: seven rows of cells, the progress line once for each.
TEST(MelvokRun, ProgressLineFollowsTheRows) {
    bktest::Run r = component_run(0);
    r.files["IZVOR.AUX"] = crlf("8 2 0 0.0 1.75 0.0\n0\n00\n00\n00\n00\n00\n00\n00\n00\n");
    std::string rows;
    for (int i = 0; i < 8; ++i) rows += "    1.750000    1.750000\n";
    r.files["REZUL0.AUX"] = crlf(" 0.0 2.0 0.0 0\n" + rows);
    const bktest::RunResult res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.out, question +
                           "\r please wait .    "
                           "\r please wait ..   "
                           "\r please wait ...  "
                           "\r please wait .... "
                           "\r please wait ....."
                           "\r please wait      "
                           "\r please wait .    \n");
    EXPECT_EQ(res.files.at("CRTEZB.AUX"), crlf(title + "\n   0.00   0.00   7.00   1.0010\n"));
}

}  // namespace
