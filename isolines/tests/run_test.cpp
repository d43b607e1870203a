// Whole runs of melvas on tiny basins: the exit status, the console transcript and every byte
// of the files written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/runtest.h"

namespace {

using bktest::crlf;

std::string pad(const std::string& s, size_t n) {
    return s + std::string(n - s.size(), ' ');
}

using bktest::field_row;

const std::string reading_1_to_3 =
    "\r reading data .    \r reading data ..   \r reading data ...  \r" + std::string(19, ' ');
const std::string table_head =
    "\n\n\n    Interpretation of isolines:\n\n\n\n         Code   Field values\n\n";
const std::string pause_end = "\n\nPress ENTER to continue \n\n\n\n\n";

// 4 x 5 knots, C(I,J) = I - 1, land at (1,1), (3,3) excluded (code 2), row I = 4 of code 3.
// The excluded list also holds the land knot and (2,6), off the grid, whose linear index is
// that of (3,1).
bktest::Run bay() {
    bktest::Run r;
    r.program = "melvas";
    r.input = "y\n1.25\nn\n\n";
    r.files["IZVOR.AUX"] = crlf("4 5 0 0.0 0.75 0.0\n0\n01111\n11111\n11211\n33333\n");
    r.files["REZUL.AUX"] =
        crlf(" 0.0 3.0 0.0\n" + field_row({0, 0, 0, 0, 0}) + field_row({1, 1, 1, 1, 1}) +
             field_row({2, 2, 2, 2, 2}) + field_row({3, 3, 3, 3, 3}));
    r.files["OPIER.AUX"] = crlf("3 3\n1 1\n2 6\n");
    r.files["LEGEND.AUX"] = crlf("tracer (ppb):\nfree\nBay of four rows\n");
    return r;
}

TEST(MelvasRun, BayWithLandCornerAndExcludedKnot) {
    const bktest::Run r = bay();
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.out,
              "\n\nThe minimal and maximal values of the tracer (ppb):        "
              "\n   0.000E+00    0.300E+01\n\a"
              "\nDo you wish to define isolines? (Y/N): \n\nEnter the value of isoline: \n"
              "\nMore? (Y/N): \n\n" +
                  reading_1_to_3 + "\n\n" + table_head + pause_end);
    // Knot (3,3) takes 1.5 in cells (2,2) and (2,3): the line bends round it.
    const bktest::Files want = {
        {"CRTEZ.AUX", crlf(" " + pad("Bay of four rows", 78) + " \n" +
                           "   0.00   0.00   3.00   4.00\n"
                           "   1.00   0.00   1.00   1.00 0\n"
                           "   0.00   1.00   1.00   1.00 0\n"
                           "   1.25   0.00   1.25   0.75 1\n"
                           "   1.25   1.00   1.25   0.75 1\n"
                           "   1.25   1.00   1.25   1.75 1\n"
                           "   1.50   2.00   1.25   1.75 1\n"
                           "   1.50   2.00   1.50   2.50 1\n"
                           "   1.25   3.00   1.50   2.50 1\n"
                           "   1.25   3.00   1.25   3.75 1\n"
                           "   1.25   4.00   1.25   3.75 1\n")},
        {"POINT.AUX", crlf("  0.1250E+01\n")},
        {"DOPUN2.AUX", ""},
        {"IZVOZ.AUX", crlf(pad("4 5 0 0.0 0.75 0.0", 60) + "\n" + pad("0", 60) +
                           "\n01111\n11111\n11011\n33333\n")},
    };
    EXPECT_EQ(bktest::outputs(r, res), want);
}

// The quantity label comes from a file: its control bytes (an escape sequence, a bell, a tab,
// DEL) reach the console as blanks; the CP437 letter 81h stays, and so does the program's own
// bell after the values.
TEST(MelvasRun, ControlBytesOfTheLegendLabelAreShownAsBlanks) {
    bktest::Run r = bay();
    r.files["LEGEND.AUX"] = crlf("\x1b[1mSalt\a\t\x7f\x81(ppb)\nfree\nBay of four rows\n");
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    const std::string head =
        "\n\nThe minimal and maximal values of the  [1mSalt   \x81(ppb)    "
        "\n   0.000E+00    0.300E+01\n\a\nDo you wish";
    EXPECT_EQ(res.out.substr(0, head.size()), head);
}

// Only the first 1000 points of the list are used: (3,3) as the 1001st stays water.
TEST(MelvasRun, ExcludedListUsesItsFirstThousandPoints) {
    bktest::Run r = bay();
    std::string list;
    for (int k = 0; k < 1000; ++k) list += "1 1\n";
    r.files["OPIER.AUX"] = crlf(list + "3 3\n");
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.files.at("IZVOZ.AUX"), crlf(pad("4 5 0 0.0 0.75 0.0", 60) + "\n" + pad("0", 60) +
                                              "\n01111\n11111\n11211\n33333\n"));
    // Without an excluded knot the line runs straight at x = 1.25.
    EXPECT_NE(res.files.at("CRTEZ.AUX").find("   1.25   2.00   1.25   2.75 1\r\n"),
              std::string::npos);
}

// No values typed: nine between CMIN and CMAX; no LEGEND.AUX: the default words, a second
// bell and a typed title, cut to 78 characters.
TEST(MelvasRun, DefaultValuesAndTypedTitle) {
    bktest::Run r = bay();
    r.files.erase("LEGEND.AUX");
    r.files.erase("OPIER.AUX");
    r.files["REZUL.AUX"].replace(0, 12, " 0.0 10.0 0.");
    const std::string long_title(70, 'T');
    r.input = "n\n" + long_title + "0123456789ABCDEF\n\n";
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    const std::string head =
        "\n\nThe minimal and maximal values of the concentration field: "
        "\n   0.000E+00    0.100E+02\n\a"
        "\nDo you wish to define isolines? (Y/N): \n\a\n\n"
        "\n Enter title for the figure of reconstructed "
        "\n             concentration field\n\n\n\n";
    EXPECT_EQ(res.out.substr(0, head.size()), head) << res.out;
    EXPECT_EQ(res.files.at("POINT.AUX"),
              crlf("  0.1000E+01\n  0.2000E+01\n  0.3000E+01\n  0.4000E+01\n  0.5000E+01\n"
                   "  0.6000E+01\n  0.7000E+01\n  0.8000E+01\n  0.9000E+01\n"));
    const std::string crtez = res.files.at("CRTEZ.AUX");
    EXPECT_EQ(crtez.substr(0, 82), " " + long_title + "01234567 \r\n");
    EXPECT_FALSE(res.files.count("IZVOZ.AUX"));
}

// 3 x 11 knots, land at (1,11). Isoline 1 (0.5) crosses the 9 cells (1,1)..(1,9), two triangles
// each: 18, no label. Isoline 2 (1.5) crosses (2,1)..(2,9) and triangle 1 of (2,10), whose
// other triangle lies at 2: 19, labelled at the ninth marked cell (2,9).
TEST(MelvasRun, LabelFromNineteenTriangles) {
    bktest::Run r;
    r.program = "melvas";
    r.input = "Y\n0.5\ny\n1.5\nn\n\n";
    r.files["IZVOR.AUX"] = crlf("3 11 0 0.0 0.5 0.0\n0\n11111111110\n11111111111\n11111111111\n");
    r.files["REZUL.AUX"] =
        crlf(" 0.0 2.0 0.0\n" + field_row(std::vector<double>(11, 0)) +
             field_row({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}) + field_row(std::vector<double>(11, 2)));
    r.files["LEGEND.AUX"] = crlf("ppb\n\nColumns\n");
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;

    std::string crtez = " " + pad("Columns", 78) + " \n   0.00   0.00   2.00  10.00\n" +
                        "   1.00   9.00   1.00  10.00 0\n   0.00   9.00   1.00   9.00 0\n";
    for (int k = 1; k <= 2; ++k) {
        for (int j = 1; j <= 9; ++j) {
            char s[128];
            const double x = k - 0.5;
            std::snprintf(s, sizeof s, "%7.2f%7.2f%7.2f%7.2f%2d\n%7.2f%7.2f%7.2f%7.2f%2d\n", x,
                          j - 1.0, x, j - 0.5, k, x, j * 1.0, x, j - 0.5, k);
            crtez += s;
        }
    }
    crtez += "   1.00   9.50   1.50   9.00 2\n";
    EXPECT_EQ(res.files.at("CRTEZ.AUX"), crlf(crtez));
    EXPECT_EQ(res.files.at("DOPUN2.AUX"), crlf("  2    1.5000    8.5000\n"));
    EXPECT_EQ(res.files.at("POINT.AUX"), crlf("  0.5000E+00\n  0.1500E+01\n"));
    const std::string reading_1_and_2 =
        "\r reading data .    \r reading data ..   \r reading data ..   \r reading data ..   \r" +
        std::string(19, ' ');
    const std::string tail = reading_1_and_2 + "\n\n" + table_head + "\n" + std::string(11, ' ') +
                             "2" + std::string(7, ' ') + "1.50" + pause_end;
    ASSERT_GE(res.out.size(), tail.size());
    EXPECT_EQ(res.out.substr(res.out.size() - tail.size()), tail);
}

// A 2 x 2 component file of three blocks.
std::string block(int kcomp, double v) {
    return " 0.0 1.0 0.0 " + std::to_string(kcomp) + "\n" + field_row({v, v}) + field_row({v, v});
}

bktest::Run components(int kcomp) {
    bktest::Run r;
    r.program = "melvas";
    r.files["IZVOR.AUX"] = crlf("2 2 0 0.0 0.25 0.0\n0\n11\n11\n");
    r.files["TEZINE.AUX"] = crlf("2 0 0.5\n    1.0000    0.0000\n");
    r.files["REZUL0.AUX"] = crlf(block(kcomp, 0.5) + block(kcomp + 1, 0.25) + block(kcomp + 2, 1));
    r.files["INFORM5.AUX"] = crlf("diffuse\n");
    r.files["POINT.AUX"] = crlf("  0.7000E+00\n");
    return r;
}

// Component 2 has weight 0: the trivial message, REZUL1.AUX with blocks two and three, the
// marker; a stale CRTEZ.AUX does not stop it; no question, no table, no pause.
TEST(MelvasRun, TrivialComponentHandsOverTheRest) {
    bktest::Run r = components(2);
    r.files["CRTEZ.AUX"] = crlf(" old\n");
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.out,
              "\n\n\nThe component 2 of the total field is trivial because"
              "\nthe corresponding component of the total input is zero.\n");
    std::string rest;
    for (const char* l : {" 0.0 1.0 0.0 3", "    0.250000    0.250000", "    0.250000    0.250000",
                          " 0.0 1.0 0.0 4", "    1.000000    1.000000", "    1.000000    1.000000"})
        rest += pad(l, 60) + "\n";
    const bktest::Files want = {
        {"REZUL1.AUX", crlf(rest)},
        {"CRTEZB.AUX", crlf(pad("TRIVIAL", 80) + "\n")},
    };
    EXPECT_EQ(bktest::outputs(r, res), want);
}

// The hand-over copies to the end of the component file, however long.
TEST(MelvasRun, HandOverToTheEnd) {
    bktest::Run r = components(2);
    std::string more = block(3, 0.25);
    for (int k = 0; k < 10005; ++k) more += "    0.250000    0.250000\n";
    r.files["REZUL0.AUX"] = crlf(block(2, 0.5) + more + "last\n");
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    const std::string& rezul1 = res.files.at("REZUL1.AUX");
    EXPECT_EQ(std::count(rezul1.begin(), rezul1.end(), '\n'), 3 + 10005 + 1);
    EXPECT_EQ(rezul1.substr(rezul1.size() - 62), pad("last", 60) + "\r\n");
}

// Component 0 answered "n": the a) b) c) text and the question, then nothing written or
// changed, INFORM5.AUX included (no notice with a component file).
TEST(MelvasRun, ComponentZeroDeclined) {
    bktest::Run r = components(0);
    r.input = "n\n";
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.out,
              "\n" + pad("\nAn illustration follows of the component of the total", 80) +
                  pad("\nfield that is caused by:", 80) + pad("\n      a) input at F-points,", 80) +
                  pad("\n      b) the total input/output through the open boundaries,", 80) +
                  pad("\n      c) input at Qi-points.", 80) +
                  "\n\nThe component  0 of the total field is illustrated.\n"
                  "\nDo you wish this illustration? (Y/N):\n");
    EXPECT_TRUE(bktest::outputs(r, res).empty());
}

// Component 1 of weight 1 with stale drawing or label files, component 2 of weight 0 with a
// stale marker: refused before the hand-over and before POINT.AUX is replaced.
TEST(MelvasRun, StaleDrawingLabelsOrMarkerRefused) {
    const struct {
        int kcomp;
        const char* stale;
    } cases[] = {{1, "CRTEZ.AUX"}, {1, "DOPUN2.AUX"}, {2, "CRTEZB.AUX"}};
    for (const auto& c : cases) {
        bktest::Run r = components(c.kcomp);
        r.files[c.stale] = crlf("old\n");
        r.input = "y\nn\n";
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, 1) << c.stale;
        EXPECT_EQ(res.err, std::string("error: ") + c.stale + " already exists\n");
        EXPECT_TRUE(bktest::outputs(r, res).empty()) << c.stale;
    }
}

TEST(MelvasRun, AnInputThatIsNoRegularFileIsRefusedAtOnce) {
    // A FIFO without a writer would hold the run for good (the run's timeout would end it).
    struct Case {
        const char* name;
        std::function<void()> plant;
    } const cases[] = {
        {"IZVOR.AUX", [] { ::unlink("IZVOR.AUX"), ::mkfifo("IZVOR.AUX", 0644); }},
        {"LEGEND.AUX", [] { ::unlink("LEGEND.AUX"), ::mkfifo("legend.aux", 0644); }},
        {"IZVOR.AUX", [] { ::unlink("IZVOR.AUX"), ::mkdir("IZVOR.AUX", 0755); }},
    };
    for (const Case& c : cases) {
        bktest::Run r = bay();
        r.prepare = c.plant;
        r.timeout_s = 20;
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, 1) << c.name;
        EXPECT_EQ(res.err, std::string("error: cannot open ") + c.name + " for reading\n");
    }
}

TEST(MelvasRun, ReplacedFilesReplaceALinkNeverItsTarget) {
    bktest::Run r = bay();
    r.files["OLD.DAT"] = "kept\r\n";
    r.prepare = [] { ::symlink("OLD.DAT", "POINT.AUX"), ::symlink("OLD.DAT", "izvoz.aux"); };
    const auto res = bktest::run(r);
    ASSERT_EQ(res.status, 0) << res.err;
    // Only regular files are collected: the names are no links any more.
    EXPECT_EQ(res.files.at("OLD.DAT"), "kept\r\n");
    // Both names now hold the run's own files, the one found case-blind under its old name.
    EXPECT_EQ(res.files.at("POINT.AUX"), "  0.1250E+01\r\n");
    ASSERT_TRUE(res.files.count("izvoz.aux"));
    EXPECT_EQ(res.files.count("IZVOZ.AUX"), 0u);
}

// A disk that fills while the copy of the grid without the excluded points is written: the
// drawing begun and the components handed over are removed with it, so the next run, with
// room, is refused for nothing.
TEST(MelvasRun, AFailedWriteLeavesNoNewFile) {
    // 2 x 80 knots, all water, of one value below the isoline: the drawing holds its title
    // and extent (112 bytes) when the grid copy (288 bytes) passes the limit.
    bktest::Run r = components(1);
    const std::string row(80, '1');
    const std::vector<double> values(80, 0.5);
    r.files["IZVOR.AUX"] = crlf("2 80 0 0.0 0.25 0.0\n0\n" + row + "\n" + row + "\n");
    r.files["REZUL0.AUX"] =
        crlf(" 0.0 1.0 0.0 1\n" + field_row(values) + field_row(values) + " 0.0 1.0 0.0 2\n");
    r.files["LEGEND.AUX"] = crlf("tracer\nfree\ntwo rows\n");
    r.files["OPIER.AUX"] = crlf("1 1\n");
    r.input = "y\ny\n5.0\nn\n\n";
    r.file_size_limit = 250;
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: cannot write IZVOZ.AUX\n");
    for (const char* name : {"CRTEZ.AUX", "DOPUN2.AUX", "REZUL1.AUX"})
        EXPECT_EQ(res.files.count(name), 0u) << name;

    r.file_size_limit = 0;
    const auto again = bktest::run(r);
    EXPECT_EQ(again.status, 0) << again.err;
    for (const char* name : {"CRTEZ.AUX", "DOPUN2.AUX", "REZUL1.AUX", "IZVOZ.AUX"})
        EXPECT_EQ(again.files.count(name), 1u) << name;
}

// Without LEGEND.AUX the title is asked for once CRTEZ.AUX is created: a run that stops there
// removes the drawing it had begun, so the next run is not refused for it. POINT.AUX, which
// every drawing run writes anew, stays.
TEST(MelvasRun, StopAtTheTitleLeavesNoDrawing) {
    bktest::Run r = bay();
    r.files.erase("LEGEND.AUX");
    r.input = "y\n1.25\nn\n";
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 1);
    EXPECT_EQ(res.err, "error: end of standard input at a question\n");
    EXPECT_EQ(bktest::outputs(r, res), (bktest::Files{{"POINT.AUX", crlf("  0.1250E+01\n")}}));

    r.files = res.files;
    r.input = "y\n1.25\nn\nBay\n\n";
    const auto again = bktest::run(r);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.files.at("CRTEZ.AUX").substr(0, 6), " Bay  ");
}

// The grid's limits and the weight count are checked before anything is shown or written.
TEST(MelvasRun, BeyondTheLimitsRefused) {
    struct Case {
        const char* file;
        std::string text;
    } cases[] = {
        {"IZVOR.AUX", "2 81 0 0.0 1.0 0.0\n0\n11\n11\n"},
        {"IZVOR.AUX", "0 5 0 0.0 1.0 0.0\n0\n11\n11\n"},
        {"IZVOR.AUX", "101 50 0 0.0 1.0 0.0\n0\n11\n11\n"},
        {"IZVOR.AUX", "65536 65536 0 0.0 1.0 0.0\n0\n11\n11\n"},
        {"TEZINE.AUX", "21 0 0.5\n" + std::string(21, '1') + "\n"},
    };
    for (const Case& c : cases) {
        bktest::Run r = components(1);
        r.files[c.file] = crlf(c.text);
        r.input = "y\nn\n\n";
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, 1) << c.text;
        EXPECT_EQ(res.out, "") << c.text;
        EXPECT_NE(res.err.find(c.file), std::string::npos) << c.text << ": " << res.err;
        EXPECT_TRUE(bktest::outputs(r, res).empty()) << c.text;
    }
}

// The mass-balance notice: the box in the colours of INDCOL.DAT on the screen, the question
// on the console. "y" keeps INFORM5.AUX, an empty line deletes it. Without REZUL.AUX the run
// then ends.
TEST(MelvasRun, MassBalanceNotice) {
    for (const char* answer : {"y", ""}) {
        const std::string snaps = bktest::new_dir("melvas_snapshots_");
        bktest::Run r;
        r.program = "melvas";
        r.input = std::string(answer) + "\n";
        r.files["INFORM5.AUX"] = crlf("diffuse\n");
        r.files["INDCOL.DAT"] = crlf("1 14 3 1 12\n");
        r.env["BASINKIT_SNAPSHOTS"] = snaps;
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, 0) << res.err;
        const bool kept = *answer == 'y';
        EXPECT_EQ(res.out, std::string("\n\n\n\nDo you wish to preserve the infornation") +
                               "\nabout the diffuse input? (Y/N): " + (kept ? "" : "\n\n") + "\n");
        const bktest::Files removed = {{"INFORM5.AUX", "(removed)"}};
        EXPECT_EQ(bktest::outputs(r, res), kept ? bktest::Files{} : removed);

        const std::string text = bktest::read_file(snaps + "/console-001.txt");
        const std::string attrs = bktest::read_file(snaps + "/console-001.attr");
        const std::vector<std::string> rows = bktest::lines_of(text),
                                       arows = bktest::lines_of(attrs);
        // The six console records under the box have scrolled the screen up by three rows when
        // the answer is read.
        const int up = 3;
        auto cells = [&](int row) {  // columns 10 to 72 of a row, each cell one UTF-8 character
            std::string out;
            int col = 0;
            for (char c : rows[static_cast<size_t>(row - up - 1)]) {
                if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++col;
                if (col >= 10 && col <= 72) out += c;
            }
            return out;
        };
        std::string h, side(57, ' ');
        for (int k = 0; k < 57; ++k) h += "═";
        EXPECT_EQ(cells(7), std::string(63, ' '));
        EXPECT_EQ(cells(6), std::string(63, ' '));
        EXPECT_EQ(cells(8), "  ╔" + h + "╗  ");
        EXPECT_EQ(cells(9), "  ║" + side + "║  ");
        EXPECT_EQ(cells(11), "  ║   " + pad("                MASS BALANCE", 51) + "   ║  ");
        EXPECT_EQ(cells(18),
                  "  ║   " + pad("     and calculate the diffuse input anew.", 51) + "   ║  ");
        EXPECT_EQ(cells(20), "  ║" + side + "║  ");
        EXPECT_EQ(cells(21), "  ╚" + h + "╝  ");
        EXPECT_EQ(cells(22), std::string(63, ' '));
        // Background 1 and text 14: attribute 1E over columns 10 to 72 of rows 6 to 22.
        for (int row : {6, 14, 22}) {
            const std::string& a = arows[static_cast<size_t>(row - up - 1)];
            EXPECT_EQ(a.substr(9 * 2, 2), "1E") << row;
            EXPECT_EQ(a.substr(71 * 2, 2), "1E") << row;
            EXPECT_NE(a.substr(72 * 2, 2), "1E") << row;
        }
    }
}

}  // namespace
