// Whole runs of curcheck with the stand-in figure program.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "curcheck/tests/fixtures.h"
#include "testing/runtest.h"

namespace curcheck {
namespace {

using bktest::crlf;
using testing::messages;

// The figure program's path goes in through BASINKIT_ZEV. With the default empty input any read
// meets the end of input at once, so a test that expects pauses has to pass one line for each of
// them.
bktest::Run run_of(bktest::Files files, std::string input = "") {
    bktest::Run r;
    r.program = "curcheck";
    r.files = std::move(files);
    r.input = std::move(input);
    r.env["BASINKIT_ZEV"] = bktest::bin("fakezev");
    return r;
}

// An absent log gives an empty text, so a run that started no figure program fails a comparison
// with the expected log instead of throwing.
std::string zev_log(const bktest::RunResult& res) {
    auto it = res.files.find("ZEV.LOG");
    return it == res.files.end() ? "" : it->second;
}

const char* const pause = "Press ENTER to continue ";

TEST(CurcheckRun, SmallBasinByteForByte) {
    const std::string snaps = bktest::new_dir("curcheck_snapshots_");
    // Five empty lines answer four pauses, one after the omitted flow point and one after each of
    // the omitted data 1, 2 and 4, and then the closing notice.
    auto r = run_of(testing::small_basin(), "\n\n\n\n\n");
    r.env["BASINKIT_SNAPSHOTS"] = snaps;
    const auto res = bktest::run(r);
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.err, "");

    // The second record counts the data lines that follow the grid: 1 + 1 + 5 + 1 = 8, the three
    // stations and the five flow points below. The omitted data must be gone from the counts as
    // well as from the lines, or the file could no longer be read back.
    std::string adjust =
        "  12  12  0.00000E+00  0.55000E+01  0.00000E+00\n"
        "   1   1   0   0   0   0   0   0   0   0   5   1\n";
    for (const auto& row : testing::small_rows()) adjust += row + "\n";
    // The last column of the flow points runs 1, 2, 3 and starts again at 1. CORRECT.AUX repeats
    // that number as its second column and the point's value as its third, in the same order, so
    // the two expectations must be changed together.
    adjust +=
        "   6   6  0.12500E+02 -0.30000E+01\n"
        "   8   8  0.50000E+00 -0.50000E+00\n"
        "   6   9  0.20000E+01  0.10000E+01\n"
        "   1   5  0.15000E+01   1\n"
        "   2   2 -0.22500E+01   2\n"
        "  12   6  0.75000E+00   3\n"
        "   8   1  0.12500E+02   1\n"
        "  12  10 -0.50000E+00   2\n";
    EXPECT_EQ(res.files.at("ADJUST.AUX"), crlf(adjust));
    EXPECT_EQ(res.files.at("CORRECT.AUX"), crlf("   3   1  0.15000E+01\n"
                                                "   3   2 -0.22500E+01\n"
                                                "   3   3  0.75000E+00\n"
                                                "   3   1  0.12500E+02\n"
                                                "   3   2 -0.50000E+00\n"));
    EXPECT_EQ(res.files.at("OMIT.AUX"), crlf("  12\n"));
    EXPECT_EQ(res.files.count("ADJUST.TMP"), 0u);
    // Each log line lists the files present when the figure program started. CORRECT.AUX and
    // OMIT.AUX are missing from the first and present in the second, which pins the check and its
    // rewriting between the two starts.
    EXPECT_EQ(zev_log(res),
              "args 0 | ADJUST.AUX INDCOL.DAT IZVOR.AUX OTOK.AUX REST.AUX\n"
              "args 1 | ADJUST.AUX CORRECT.AUX INDCOL.DAT IZVOR.AUX OMIT.AUX OTOK.AUX "
              "REST.AUX\n");

    // The order matters as much as the texts: the warning on the block at (2, 2) comes before the
    // first start, the omissions between the starts, and the bell with the advice on a kept flow
    // point after the last omission.
    const std::vector<std::string> want{
        "There could be entcountered incorrectly calculated velocities        ",
        "around the grid-knots with the grid coordinates   2,  2              ",
        "[zev 0]",
        "The flow point at  5 12) is omitted because it lies at an island.",
        pause,
        "The current data  1 is omitted from the processing because",
        "it does not belong to the numerical mesh.",
        pause,
        "The current data  2 is omitted from the processing because",
        "it is located at the boundary of the numerical mesh.",
        pause,
        "The current data  4 is omitted from the processing because",
        "it is located too close to another one.",
        pause,
        "\a",
        "The flow point at  2  2 may cause trouble. If the processing",
        "aborts you should shift slightly the point along the boundary.",
        "[zev 1]",
    };
    EXPECT_EQ(messages(res.out), want);

    // The notice stood on the screen while its Enter was awaited (the fifth line read):
    // the box and texts in colour 14 on colour 1, the heading blinking.
    const auto text = bktest::read_file(snaps + "/console-005.txt");
    const auto attr = bktest::read_file(snaps + "/console-005.attr");
    // Screen rows count from 1 and the dump's lines from 0. A dump with too few rows throws at
    // at() rather than comparing with nothing.
    auto row = [](const std::string& dump, int r) {
        return bktest::lines_of(dump).at(static_cast<size_t>(r - 1));
    };
    // The frame fills an 80-column row: 8 blanks, a corner, 62 strokes, a corner, 8 blanks. That
    // puts its right side at column 8 + 1 + 62 + 1 = 72.
    std::string rule;
    for (int k = 0; k < 62; ++k) rule += "\u2550";
    EXPECT_EQ(row(text, 4), std::string(8, ' ') + "\u2554" + rule + "\u2557" + std::string(8, ' '));
    EXPECT_EQ(row(text, 14),
              std::string(8, ' ') + "\u255A" + rule + "\u255D" + std::string(8, ' '));
    EXPECT_NE(row(text, 6).find("ATENTION !"), std::string::npos);
    EXPECT_NE(row(text, 8).find("All accepted objects for the definitopn of current field"),
              std::string::npos);
    EXPECT_NE(row(text, 16).find("  Press Enter to continue:"), std::string::npos);
    // The attribute dump holds two hex digits for each column, so column c begins at 2 * (c - 1)
    // and column 7 at 12. 1E is colour 14 on colour 1; the blink bit 80 added to it gives 9E.
    EXPECT_EQ(row(attr, 8).substr(2 * 6, 2), "1E");   // column 7
    EXPECT_EQ(row(attr, 6).substr(2 * 12, 2), "9E");  // columns 13 to 69 blink
    EXPECT_EQ(row(attr, 6).substr(2 * 68, 2), "9E");
    EXPECT_EQ(row(attr, 6).substr(2 * 71, 2), "1E");  // the side of the frame at column 72
    // A sixth snapshot would mean a sixth read, so its absence shows that the run asked for no
    // line beyond the five.
    EXPECT_FALSE(std::filesystem::exists(snaps + "/console-006.txt"));
}

// How many lines the run read from standard input, by the snapshots taken before each.
int lines_read(const std::string& dir) {
    // Counts from console-001 up to the first gap: with 001 to 004 present the name tried at n = 4
    // is 005, and the result is 4. The padding changes at n = 9, where the next name is 010; names
    // are built for at most two-digit numbers, so the count is good up to 99.
    int n = 0;
    while (std::filesystem::exists(dir + "/console-" + std::string(n < 9 ? "00" : "0") +
                                   std::to_string(n + 1) + ".txt"))
        ++n;
    return n;
}

TEST(CurcheckRun, EarlyEnds) {
    const auto base = testing::small_basin();
    const std::string zev0 = "args 0 | ";
    // A file in written must exist and differ from what the run was given, one in unchanged must
    // keep its bytes, and one in absent must not be there at the end. A row with status 1 must
    // also have said something on the error output.
    struct Case {
        const char* what;
        std::vector<std::string> drop;
        bktest::Files add;
        int status;
        std::vector<std::string> zev;  // the arguments of each start
        std::vector<std::string> written, unchanged, absent;
        int reads;
    };
    // The starts and reads show how far a run got. A damaged ADJUST.AUX ends it before the first
    // start, a damaged OTOK.AUX after that start but before any pause, and the later failures
    // after all four pauses but before the second start. No row reaches the notice, which would be
    // a fifth read.
    const Case cases[] = {
        {"no ADJUST.AUX", {"ADJUST.AUX"}, {}, 0, {"1"}, {}, {}, {"CORRECT.AUX", "OMIT.AUX"}, 0},
        {"a left-over CORRECT.AUX",
         {},
         {{"CORRECT.AUX", "old\r\n"}},
         0,
         {"0", "1"},
         {},
         {"ADJUST.AUX", "CORRECT.AUX"},
         {"OMIT.AUX"},
         4},
        {"OMIT.AUX already present",
         {},
         {{"OMIT.AUX", "old\r\n"}},
         0,
         {"0", "1"},
         {"ADJUST.AUX", "CORRECT.AUX"},
         {"OMIT.AUX"},
         {},
         4},
        {"no INDCOL.DAT",
         {"INDCOL.DAT"},
         {},
         0,
         {"0", "1"},
         {"ADJUST.AUX", "CORRECT.AUX", "OMIT.AUX"},
         {},
         {},
         4},
        {"no IZVOR.AUX",
         {"IZVOR.AUX"},
         {},
         0,
         {"0", "1"},
         {"ADJUST.AUX", "CORRECT.AUX"},
         {},
         {"OMIT.AUX"},
         4},
        {"a damaged ADJUST.AUX",
         {},
         {{"ADJUST.AUX", "12 12 0.0 5.5 0.0\r\n3 2 0 0 0 0 0 0 0 x 6 1\r\n"}},
         1,
         {},
         {},
         {"ADJUST.AUX"},
         {"CORRECT.AUX", "OMIT.AUX", "ZEV.LOG"},
         0},
        {"OTOK.AUX ending inside a block",
         {},
         {{"OTOK.AUX", "7\r\n000000000000\r\n"}},
         1,
         {"0"},
         {},
         {"ADJUST.AUX"},
         {"CORRECT.AUX", "OMIT.AUX"},
         0},
        // Damaged inputs after the rewrite: CORRECT.AUX stays, since it records that
        // ADJUST.AUX was rewritten, and OMIT.AUX, once written, stays too.
        {"a damaged IZVOR.AUX",
         {},
         {{"IZVOR.AUX", "12 12 0 0.0 5.5 0.0\r\n0\r\n111\r\n"}},
         1,
         {"0"},
         {"ADJUST.AUX", "CORRECT.AUX"},
         {},
         {"OMIT.AUX"},
         4},
        {"a damaged INDCOL.DAT",
         {},
         {{"INDCOL.DAT", "1 x\r\n"}},
         1,
         {"0"},
         {"ADJUST.AUX", "CORRECT.AUX", "OMIT.AUX"},
         {},
         {},
         4},
        // The rewrite fails after CORRECT.AUX was made: it is removed, ADJUST.AUX stays.
        {"a damaged REST.AUX",
         {},
         {{"REST.AUX", "1 2\r\n3 y\r\n"}},
         1,
         {"0"},
         {},
         {"ADJUST.AUX"},
         {"CORRECT.AUX", "ADJUST.TMP", "OMIT.AUX"},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on its own copy, so that files dropped or replaced in one row do not
        // carry over into the next.
        bktest::Files files = base;
        for (const auto& d : c.drop) files.erase(d);
        for (const auto& [name, bytes] : c.add) files[name] = bytes;
        const std::string snaps = bktest::new_dir("curcheck_snapshots_");
        // Five lines are offered though no row expects more than four reads, so an unexpected
        // pause finds input to take and shows up in the count.
        auto r = run_of(files, "\n\n\n\n\n");
        r.env["BASINKIT_SNAPSHOTS"] = snaps;
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, c.status) << res.err;
        EXPECT_EQ(res.err.empty(), c.status == 0) << res.err;
        // The start lines are joined into one text, such as "[zev 0][zev 1]", so one comparison
        // checks their number, order and arguments. A run that must end before any start compares
        // with an empty text.
        std::string starts;
        for (const auto& line : messages(res.out))
            if (line.rfind("[zev", 0) == 0) starts += line;
        std::string want;
        for (const auto& a : c.zev) want += "[zev " + a + "]";
        EXPECT_EQ(starts, want);
        for (const auto& f : c.written) {
            ASSERT_TRUE(res.files.count(f)) << f;
            // A file the run was not given is compared with an empty text, so a newly made file
            // must also have some content.
            EXPECT_NE(res.files.at(f), files.count(f) ? files.at(f) : "") << f;
        }
        for (const auto& f : c.unchanged) EXPECT_EQ(res.files.at(f), files.at(f)) << f;
        for (const auto& f : c.absent) EXPECT_EQ(res.files.count(f), 0u) << f;
        EXPECT_EQ(lines_read(snaps), c.reads);
    }
}

TEST(CurcheckRun, WithoutAnythingOmittedNothingIsWritten) {
    // Only the accepted DIRECTIONAL station of the small basin: ADJUST.AUX stays as read.
    auto files = testing::small_basin();
    std::vector<std::string> adjust{"12 12 0.0 5.5 0.0", "0 0 0 0 0 0 0 0 0 0 0 1"};
    for (const auto& r : testing::small_rows()) adjust.push_back(r);
    adjust.push_back("6 9 2.0 1.0");
    files["ADJUST.AUX"] = testing::lines(adjust);
    const auto res = bktest::run(run_of(files));
    EXPECT_EQ(res.status, 0) << res.err;
    // The input is in free form, "12 12 0.0 5.5 0.0", while a rewrite puts out fixed columns, "
    // 12  12  0.00000E+00". Equal bytes therefore show that the file was not rewritten at all, not
    // merely that its values survived.
    EXPECT_EQ(res.files.at("ADJUST.AUX"), files.at("ADJUST.AUX"));
    for (const char* f : {"CORRECT.AUX", "OMIT.AUX", "NOVI.AUX"}) EXPECT_EQ(res.files.count(f), 0u);
    // Only the boundary-block warning is said.
    EXPECT_EQ(messages(res.out).size(), 4u);
}

TEST(CurcheckRun, CoarserDomain) {
    // The numbers follow from the 60 x 70 grid. The current grid leaves out three rows and columns
    // at each side: 54 * 64 = 3456 knots. Knots three rows and three columns apart give a half
    // band of 3 * 64 + 3 + 1 = 196, and 3456 * 196 = 677376 elements. For the knots s is the
    // square root of 1500 / 3456; the sides are cut to whole numbers, 60 * 0.6588 = 39.5 to 39.
    const auto res = bktest::run(run_of(testing::big_basin(), "\n\n"));
    EXPECT_EQ(res.status, 0) << res.err;
    // 3456 knots give s = 0.6588 (39 x 46), 677376 elements s = 0.5537 (33 x 38); the
    // proportion 1 : 2 on 60 x 70 (r = 1.714) enlarges NY: 38 * 1.714 = 65.1.
    EXPECT_EQ(res.files.at("NOVI.AUX"),
              crlf("Test basin with a title longer\n"
                   "  33  65  0.86600E+00  0.50000E+00  0.72500E+01\n"
                   "  0.10000E+01  0.20000E+01  0.30000E+01  0.40000E+01  0.50000E+01\n"));
    // The domain file was among the inputs; it is gone once NOVI.AUX has been written from it.
    EXPECT_EQ(res.files.count("DOMAIN.AUX"), 0u);
    EXPECT_EQ(res.files.count("OMIT.AUX"), 0u);
    const std::vector<std::string> want{
        "[zev 0]",
        "The actual and available number of knots are: 3456, 1500 respectively.",
        "A coarser grid will be tried from an earlier phase of the processing.",
        pause,
        "An excess of knots has occured by    489.02% .",
        "Stiffness matrix occupies  677376. elements.",
        "A coarser grid will be tried from an earlier phase of the processing.",
        pause,
        "[zev 1]",
    };
    EXPECT_EQ(messages(res.out), want);
}

TEST(CurcheckRun, DomainFileKeptWhenNoNewDomainIsWritten) {
    struct Case {
        const char* what;
        bktest::Files add;
        int status;
        bool novi_before;
    } const cases[] = {
        {"NOVI.AUX already present", {{"NOVI.AUX", "old\r\n"}}, 0, true},
        {"no ratio", {{"DOMAIN.AUX", "T\r\n0 2 1 0 0\r\n1 2 3 4 5\r\n0 0\r\n"}}, 1, false},
        {"a damaged domain file", {{"DOMAIN.AUX", "T\r\n1 2 1 0 0\r\n1 2 3\r\n"}}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto files = testing::big_basin();
        for (const auto& [name, bytes] : c.add) files[name] = bytes;
        const auto res = bktest::run(run_of(files, "\n\n"));
        EXPECT_EQ(res.status, c.status) << res.err;
        EXPECT_EQ(res.files.at("DOMAIN.AUX"), files.at("DOMAIN.AUX"));
        EXPECT_EQ(res.files.count("NOVI.AUX"), c.novi_before ? 1u : 0u);
        if (c.novi_before) {
            EXPECT_EQ(res.files.at("NOVI.AUX"), "old\r\n");
        }
        // The second start takes place exactly in the runs that end with status 0.
        EXPECT_EQ(zev_log(res).find("args 1") != std::string::npos, c.status == 0);
    }
}

TEST(CurcheckRun, TheRewriteReplacesADJUSTAUXWholeAndNeverWritesThroughALink) {
    // Links planted at the name of the current data and at the name of the old fixed
    // temporary file, and a disk that fills during the rewrite.
    const auto base = testing::small_basin();
    const std::string data = base.at("ADJUST.AUX");
    struct Case {
        const char* what;
        std::function<void()> plant;
        int status;
        bool rewritten;
        bool moved;  // OTHER.DAT holds the current data the link led to
    } const cases[] = {
        {"ADJUST.TMP a link", [] { (void)::symlink("OTHER.DAT", "ADJUST.TMP"); }, 0, true, false},
        {"ADJUST.AUX a link",
         [] {
             (void)::rename("ADJUST.AUX", "OTHER.DAT"), (void)::symlink("OTHER.DAT", "ADJUST.AUX");
         },
         0, true, true},
        {"the disk fills",
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             const struct rlimit small = {300, 300};
             ::setrlimit(RLIMIT_FSIZE, &small);
         },
         1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto files = base;
        // OTHER.DAT is what a write through a link would spoil. In the second case the rename
        // replaces it by the current data, so there those bytes must survive.
        files["OTHER.DAT"] = "kept\r\n";
        auto r = run_of(files, "\n\n\n\n\n");
        r.prepare = c.plant;
        std::string dir;
        const auto res = bktest::run(r, &dir);
        EXPECT_EQ(res.status, c.status) << res.err;
        EXPECT_EQ(bktest::read_file(dir + "/OTHER.DAT"), c.moved ? data : "kept\r\n");
        struct stat st;
        // lstat looks at the name itself and does not follow a link, so a link left at ADJUST.AUX
        // would fail the test for a regular file.
        ASSERT_EQ(::lstat((dir + "/ADJUST.AUX").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(res.files.at("ADJUST.AUX") != data, c.rewritten);
        EXPECT_EQ(res.files.count("CORRECT.AUX"), c.rewritten ? 1u : 0u);
        // Nothing but the program's own files is left: no half-written replacement.
        for (const auto& [name, bytes] : res.files)
            EXPECT_TRUE(files.count(name) || name == "CORRECT.AUX" || name == "OMIT.AUX" ||
                        name == "ZEV.LOG")
                << name;
    }
}

TEST(CurcheckRun, FigureProgramNotFound) {
    auto r = run_of(testing::small_basin(), "\n\n\n\n\n");
    r.env["BASINKIT_ZEV"] = "fakezev";  // relative: never started
    r.env["PATH"] = ".:" + std::string(BASINKIT_BIN_DIR) + "/nothing";
    const auto res = bktest::run(r);
    // A figure program that cannot be started does not stop the check: the status stays 0 and
    // OMIT.AUX is still written.
    EXPECT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(res.files.count("ZEV.LOG"), 0u);
    EXPECT_TRUE(res.files.count("OMIT.AUX"));
}

// The figure program shares standard input: each start finds the line after the ones the
// check has read, also when a line read before it is longer than a block.
TEST(CurcheckRun, FigureProgramReadsOnWhereTheCheckStops) {
    for (const std::string& answer : {std::string(), std::string(200000, 'x')}) {
        // The first start takes "first", the check then reads five lines, the answer and four
        // empty ones, and the second start must find "last". Anything the check read ahead would
        // be lost to the figure program, and the long answer tests this across several blocks.
        auto r = run_of(testing::small_basin(), "first\n" + answer + "\n\n\n\n\nlast\nrest\n");
        r.env["FAKEZEV_READS"] = "1";
        const auto res = bktest::run(r);
        EXPECT_EQ(res.status, 0) << res.err;
        EXPECT_EQ(zev_log(res),
                  "args 0 < first | ADJUST.AUX INDCOL.DAT IZVOR.AUX OTOK.AUX REST.AUX\n"
                  "args 1 < last | ADJUST.AUX CORRECT.AUX INDCOL.DAT IZVOR.AUX OMIT.AUX "
                  "OTOK.AUX REST.AUX\n")
            << answer.size();
    }
}

TEST(CurcheckRun, ExampleBasinRunsToItsEnd) {
    const bktest::Files files = bktest::source_files("examples/current");
    const auto first = bktest::run(run_of(files));
    ASSERT_EQ(first.status, 0) << first.err;
    // Nothing is omitted: no message, no pause, no OMIT.AUX; the five flow points are
    // numbered through the three records of REST.AUX.
    EXPECT_EQ(messages(first.out), (std::vector<std::string>{"[zev 0]", "[zev 1]"}));
    EXPECT_EQ(first.files.count("OMIT.AUX"), 0u);
    std::string nrs;
    // A record of CORRECT.AUX takes 4 + 4 + 13 characters and the line end, 23 bytes. Offset 7 is
    // the last digit of its second column, the flow point's number, so this reads one digit from
    // each record.
    for (size_t b = 0; b < first.files.at("CORRECT.AUX").size(); b += 23)
        nrs += first.files.at("CORRECT.AUX").substr(b + 7, 1);
    EXPECT_EQ(nrs, "12312");

    // Run again on what it wrote, without CORRECT.AUX: the same two files again.
    bktest::Files again = first.files;
    // A left-over CORRECT.AUX would keep ADJUST.AUX from being rewritten, and the comparison below
    // would then hold without testing anything.
    again.erase("CORRECT.AUX");
    again.erase("ZEV.LOG");
    const auto second = bktest::run(run_of(again));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.files.at("ADJUST.AUX"), first.files.at("ADJUST.AUX"));
    EXPECT_EQ(second.files.at("CORRECT.AUX"), first.files.at("CORRECT.AUX"));
}

TEST(CurcheckRun, BoundaryBlockWarnings) {
    // Rows 1-2: a block on the grid's first row (not tested); rows 3-4: two overlapping
    // blocks; rows 6-7: codes 2, 2, 2, 3 (no block).
    const std::vector<std::string> rows{"22111111", "22111111", "11122211", "11122211",
                                        "11111111", "11221111", "11231111", "11111111"};
    std::vector<std::string> adjust{"8 8 0.0 1.0 0.0", "0 0 0 0 0 0 0 0 0 0 0 0"};
    // The header counts no data at all and no other input file is given, so the warnings can come
    // from the grid codes alone.
    adjust.insert(adjust.end(), rows.begin(), rows.end());
    const auto res = bktest::run(run_of({{"ADJUST.AUX", testing::lines(adjust)}}));
    EXPECT_EQ(res.status, 0) << res.err;
    const std::string first =
        "There could be entcountered incorrectly calculated velocities"
        "        ";
    const std::string around = "around the grid-knots with the grid coordinates";
    // A warning names the block's first row and column. In rows 3 and 4 the code 2 stands in
    // columns 4 to 6, which makes one block at (3, 4) and one at (3, 5). Both lines of a warning
    // are filled with blanks to 69 characters: 61 + 8 and 47 + 8 + 14.
    const std::vector<std::string> want{first,     around + "   3,  4" + std::string(14, ' '),
                                        first,     around + "   3,  5" + std::string(14, ' '),
                                        "[zev 0]", "[zev 1]"};
    EXPECT_EQ(messages(res.out), want);
}

}  // namespace
}  // namespace curcheck
