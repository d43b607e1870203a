// The measuring-station editor: the station picture, stepping, omitting, new velocities, the
// reset, the keys it must not take, and the station result file REARR.AUX byte for byte.
#include "curview/stations.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "curview/files.h"
#include "curview/tests/fixture.h"

namespace curtest {
namespace {

// The panel's value column and the rows of its two blocks.
constexpr int xvalue = xbox + 16 + 6 * 8;
constexpr int ygrid = ydown - 3 * 12 - 8 - 2 * 10 + 10, yvelocity = ygrid + 2 * 12 + 10;

// The REARR.AUX line of each fixture station as read.
const char* const asread[] = {
    "1 0    3.00   2.00   1.00000E+00  2.00000E+00\r\n",
    "1 0    5.00   3.00  -1.50000E+00  2.50000E-01\r\n",
    "1 0    7.00   2.00   3.00000E+00  0.00000E+00\r\n",
    "1 0    9.00   4.00   4.00000E+00 -1.00000E+00\r\n",
    "1 0    2.00   4.00   5.00000E+00  5.00000E+00\r\n",
    "1 0   10.00   2.00   6.00000E+00  7.00000E+00\r\n",
};

std::string rearr(std::vector<std::string> lines) {
    std::string out;
    for (const auto& l : lines) out += l;
    return out;
}

// Straight to the editor: no picture, no browser; C writes the file.
View edit(const std::string& keys, bool mouse = false, bktest::Files files = fixture()) {
    return run(files, "key Y\n" + keys + "key C\n", {"-1", "-2"}, mouse);
}

void expect_station(const pc::Framebuffer& fb, const char* x, const char* y, const char* vx,
                    const char* vy, const std::string& kind) {
    EXPECT_TRUE(has_text(fb, xvalue, ygrid, x));
    EXPECT_TRUE(has_text(fb, xvalue, ygrid + 8, y));
    EXPECT_TRUE(has_text(fb, xvalue, yvelocity, vx));
    EXPECT_TRUE(has_text(fb, xvalue, yvelocity + 8, vy));
    const std::string status = kind + " STATION";
    EXPECT_TRUE(has_text(fb, statusx(status), ystrip, status)) << status;
}

TEST(Stations, OmitOneChangeOneAndTheResultFile) {
    const View v = edit(
        "key Enter\nsnapshot first\nkey O\nkey Right\nsnapshot second\n"
        "key V\ntext 2.5\nkey Enter\nkey Enter\nkey Enter\nsnapshot changed\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    EXPECT_EQ(v.result.files.at("REARR.AUX"),
              rearr({"0 0    3.00   2.00   1.00000E+00  2.00000E+00\r\n",
                     "1 1    5.00   3.00   2.50000E+00  2.50000E-01\r\n", asread[2], asread[3],
                     asread[4], asread[5]}));

    pc::Framebuffer fb = v.snap("first");
    EXPECT_TRUE(has_text(fb, xbox + 16, ygrid - 10, "grid coordinates:"));
    EXPECT_TRUE(has_text(fb, xbox + 16, yvelocity - 10, "velocity (cm/s):"));
    expect_station(fb, " 3.00", " 2.00", " 1.00", " 2.00", "    GENERAL");
    // The cursor, a solid ellipse at P(I - 1, J - 1) with its centre lit; every station's
    // circle.
    EXPECT_TRUE(lit(fb, sx(2), sy(1)));
    EXPECT_TRUE(lit(fb, sx(2) + 3, sy(1) + 2));
    for (auto [i, j] : {std::pair{5, 3}, {7, 2}, {9, 4}, {2, 4}, {10, 2}})
        EXPECT_TRUE(lit(fb, sx(i - 1) + 5, sy(j - 1))) << i << "," << j;

    // The omitted station keeps a dotted mark; the next one is current.
    fb = v.snap("second");
    int dots = 0;
    for (int y = sy(1) - 3; y <= sy(1) + 3; ++y)
        for (int x = sx(2) - 3; x <= sx(2) + 3; ++x) dots += lit(fb, x, y);
    EXPECT_GT(dots, 5);
    EXPECT_LT(dots, 45);
    expect_station(fb, " 5.00", " 3.00", "-1.50", " 0.25", "    GENERAL");

    // A changed station: the new velocity in the panel, the cursor's centre dark.
    fb = v.snap("changed");
    expect_station(fb, " 5.00", " 3.00", " 2.50", " 0.25", "    GENERAL");
    EXPECT_FALSE(lit(fb, sx(4), sy(2)));
    EXPECT_TRUE(lit(fb, sx(4) + 2, sy(2)));
}

TEST(Stations, KindsAndStepsRoundTheEnds) {
    const View v = edit(
        "key Right\nsnapshot k1\nkey Right\nsnapshot k2\nkey Right\nsnapshot k3\n"
        "key Right Right\nsnapshot k5\nkey Right\nsnapshot k0\nkey Left\nsnapshot back\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_station(v.snap("k1"), " 5.00", " 3.00", "-1.50", " 0.25", "    GENERAL");
    expect_station(v.snap("k2"), " 7.00", " 2.00", " 3.00", " 0.00", "CIRCULATION");
    expect_station(v.snap("k3"), " 9.00", " 4.00", " 4.00", "-1.00", "DIRECTIONAL");
    expect_station(v.snap("k5"), " 10.00", " 2.00", " 6.00", " 7.00", "DIRECTIONAL");
    expect_station(v.snap("k0"), " 3.00", " 2.00", " 1.00", " 2.00", "    GENERAL");
    expect_station(v.snap("back"), " 10.00", " 2.00", " 6.00", " 7.00", "DIRECTIONAL");
}

TEST(Stations, StepsPassOverOmittedStations) {
    // Omit 0 (twice, which does no harm), 1 and, after Left round the start, 5; Right goes
    // round the end to 2, Left from 2 round the start to 4, Right from 4 back to 2.
    const View v = edit(
        "key O O\nkey Right\nkey O\nkey Left\nkey O\nkey Right\nkey Enter\nsnapshot at2\n"
        "key Left\nsnapshot left\nkey Right\nsnapshot right\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_station(v.snap("at2"), " 7.00", " 2.00", " 3.00", " 0.00", "CIRCULATION");
    expect_station(v.snap("left"), " 2.00", " 4.00", " 5.00", " 5.00", "DIRECTIONAL");
    expect_station(v.snap("right"), " 7.00", " 2.00", " 3.00", " 0.00", "CIRCULATION");
    const std::string out = v.result.files.at("REARR.AUX");
    EXPECT_EQ(out, rearr({"0 0    3.00   2.00   1.00000E+00  2.00000E+00\r\n",
                          "0 0    5.00   3.00  -1.50000E+00  2.50000E-01\r\n", asread[2], asread[3],
                          asread[4], "0 0   10.00   2.00   6.00000E+00  7.00000E+00\r\n"}));
}

TEST(Stations, TheLastOmittedStationLeavesNoneUntilR) {
    const std::string omitall = "key O Right O Right O Right O Right O Right O\n";
    View v =
        edit(omitall + "key Enter\nsnapshot none\nkey Right V Left O\nkey Enter\nsnapshot still\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const std::string msg = "There's no another measuring point!";
    EXPECT_TRUE(has_text(v.snap("none"), statusx(msg), ystrip, msg));
    EXPECT_TRUE(has_text(v.snap("still"), statusx(msg), ystrip, msg));
    std::string all;
    for (const char* l : asread) all += std::string("0 0") + (l + 3);
    EXPECT_EQ(v.result.files.at("REARR.AUX"), all);

    // R: every station kept and unchanged with its velocity as read, the first current.
    v = edit("key Right V\ntext 9\nkey Enter Enter\n" + omitall + "key R\nsnapshot reset\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_station(v.snap("reset"), " 3.00", " 2.00", " 1.00", " 2.00", "    GENERAL");
    EXPECT_EQ(v.result.files.at("REARR.AUX"), rearr({asread, asread + 6}));
}

TEST(Stations, VelocityEntry) {
    const struct {
        const char* keys;
        const char* line;  // station 0's line in the file
    } cases[] = {
        // Enter on both prompts: changed, values as read.
        {"key V Enter Enter\n", "1 1    3.00   2.00   1.00000E+00  2.00000E+00\r\n"},
        {"key V\ntext -0.5\nkey Enter\ntext 12\nkey Enter\n",
         "1 1    3.00   2.00  -5.00000E-01  1.20000E+01\r\n"},
        // Backspace takes back the last character, a point again after one taken back.
        {"key V\ntext 1.2\nkey Backspace Backspace\ntext .75\nkey Enter Enter\n",
         "1 1    3.00   2.00   1.75000E+00  2.00000E+00\r\n"},
        // At most 8 characters; a second point and a sign after the first are refused.
        {"key V\ntext 123456789\nkey Enter\ntext 1.2.3-4\nkey Enter\n",
         "1 1    3.00   2.00   1.23457E+07  1.23400E+00\r\n"},
        // Extended keys whose second byte is a digit or a point are no characters.
        {"key V Alt+N Alt+M Alt+. Enter Enter\n",
         "1 1    3.00   2.00   1.00000E+00  2.00000E+00\r\n"},
        // A changed station omitted is unchanged; changed again it stays omitted.
        {"key V Enter Enter O\n", "0 0    3.00   2.00   1.00000E+00  2.00000E+00\r\n"},
        {"key O V\ntext 4\nkey Enter Enter\n", "0 1    3.00   2.00   4.00000E+00  2.00000E+00\r\n"},
    };
    for (const auto& c : cases) {
        const View v = edit(c.keys);
        ASSERT_EQ(v.result.status, 0) << c.keys << v.result.err;
        const std::string out = v.result.files.at("REARR.AUX");
        EXPECT_EQ(out.substr(0, out.find('\n') + 1), c.line) << c.keys;
        EXPECT_EQ(out.substr(out.find('\n') + 1), rearr({asread + 1, asread + 6})) << c.keys;
    }
}

TEST(Stations, PromptAndTypedNumberInTheStatusLine) {
    const View v = edit("key V\ntext -1.5\nsnapshot typing\nkey Enter Enter\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("typing");
    const std::string prompt = "velocity x-component:";
    EXPECT_TRUE(has_text(fb, statusx(prompt + std::string(10, ' ')), ystrip, prompt));
    EXPECT_TRUE(has_text(fb, xview + (21 * 8 + xscreen - 8 * 8) / 2, ystrip, "-1.5"));
}

TEST(Stations, ExtendedKeysNeverTakeTheLetterOfTheirScanCode) {
    // End (scan code 79, "O"), Ins (82, "R"), F9 (67, "C"), Alt+V (47) and Alt+O (24): nothing
    // is omitted, reset, ended or changed.
    const View v = edit("key V Enter Enter\nkey End Ins F9 Alt+V Alt+O\nkey Enter\nsnapshot s\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_station(v.snap("s"), " 3.00", " 2.00", " 1.00", " 2.00", "    GENERAL");
    const std::string out = v.result.files.at("REARR.AUX");
    EXPECT_EQ(out, rearr({"1 1    3.00   2.00   1.00000E+00  2.00000E+00\r\n", asread[1], asread[2],
                          asread[3], asread[4], asread[5]}));
}

TEST(Stations, AResultFileThatCannotBeWrittenIsAFatalMessage) {
    // A directory of that name takes the file's place.
    const std::string dir = bktest::new_dir("curview-rearr");
    bktest::Files files = fixture();
    files["script.in"] = "key Y C\nsnapshot box\nkey Enter\n";
    ASSERT_TRUE(write_files(dir, files));
    std::filesystem::create_directory(dir + "/REARR.AUX");
    const std::string command = "cd '" + dir +
                                "' && BASINKIT_DISPLAY=headless BASINKIT_MOUSE=off "
                                "BASINKIT_INPUT=script.in BASINKIT_SNAPSHOTS=. '" +
                                bktest::bin("curview") + "' -1 -2 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 255);
    EXPECT_NE(bktest::read_file(dir + "/box.txt").find("Unable to write file 'REARR.AUX'."),
              std::string::npos);
}

TEST(Stations, TheLeftButtonStepsLeft) {
    const View v = edit("click left\nkey Enter\nsnapshot s\n", true);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    expect_station(v.snap("s"), " 10.00", " 2.00", " 6.00", " 7.00", "DIRECTIONAL");
}

TEST(Stations, BoundaryLinesOfTheInnerKnotsOnly) {
    bktest::Files files = fixture();
    std::string& a = files["ADJUST.AUX"];
    const size_t rows = a.find('\n', a.find('\n') + 1) + 1;
    std::string codes;
    for (int i = 0; i < 11; ++i) codes += "22222\n";
    a.replace(rows, 66, codes);
    const View v = edit("key Enter\nsnapshot s\n", false, files);
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    // Lines from the knots 1..9 by 1..3 to their right and upper neighbours.
    EXPECT_TRUE(lit(fb, sx(9.5), sy(2)));
    EXPECT_TRUE(lit(fb, sx(5), sy(3.5)));
    EXPECT_TRUE(lit(fb, sx(1), sy(1.5)));
    // None from the outer rows and columns.
    EXPECT_FALSE(lit(fb, sx(0.5), sy(2)));
    EXPECT_FALSE(lit(fb, sx(6), sy(0.5)));
    EXPECT_FALSE(lit(fb, sx(10), sy(2.5)));
    EXPECT_FALSE(lit(fb, sx(6.5), sy(4)));
}

TEST(Stations, CountsGiveTheKindsAndTheFlowPointsAreNotRead) {
    const auto in = pc::InFile::from_text("ADJUST.AUX", fixture().at("ADJUST.AUX"));
    const auto a = curview::read_adjust(*in, true);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->stations.size(), 6u);
    const curview::StationKind kinds[] = {curview::general,     curview::general,
                                          curview::circulation, curview::directional,
                                          curview::directional, curview::directional};
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(a->stations[k].kind, kinds[k]) << k;
    EXPECT_DOUBLE_EQ(a->step, 0.5);
    EXPECT_EQ(a->codes[0 * 5 + 1], 2);
    EXPECT_EQ(a->codes[5 * 5 + 2], 1);
}

TEST(Stations, CurrentDataBeyondTheStationTableIsInvalid) {
    const struct {
        const char* counts;
        bool valid;
    } cases[] = {
        {"   2   0   0   0   0   0   0   0   0   1   5   3", true},
        {"  20   0   0   0   0   0   0   0   0   0  10   0",
         false},  // 30 data but 20 stations missing
        {"   2   0   0   0   0   0   0   0   0   1  25   3", false},  // 31 data
        {"   2   0   0   0   0   0   0   0   0  -1   5   3", false},
        {"   2   0   0   0   0   0   0   0   0   1   5", false},
        {"   0   0   0   0   0   0   0   0   0   0   0   0", true},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        std::string& a = files["ADJUST.AUX"];
        const size_t line2 = a.find('\n') + 1;
        a.replace(line2, a.find('\n', line2) - line2, c.counts);
        const auto in = pc::InFile::from_text("ADJUST.AUX", a);
        EXPECT_EQ(curview::read_adjust(*in, true).has_value(), c.valid) << c.counts;
        // The browser reads past the counts.
        const auto again = pc::InFile::from_text("ADJUST.AUX", a);
        EXPECT_TRUE(curview::read_adjust(*again, false).has_value()) << c.counts;
    }
    bktest::Files files = fixture();
    std::string& a = files["ADJUST.AUX"];
    const size_t line2 = a.find('\n') + 1;
    a.replace(line2, a.find('\n', line2) - line2,
              "  25   0   0   0   0   0   0   0   0   0   6   0");
    const View v = run(files, "key Y\nsnapshot box\nkey Enter\n", {"-1", "-2"});
    EXPECT_EQ(v.result.status, 255);
    EXPECT_NE(v.text("box").find("Invalid data in file 'ADJUST.AUX'."), std::string::npos);
}

}  // namespace
}  // namespace curtest
