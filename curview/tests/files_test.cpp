// The viewer's files as the PC finds them: any case of their names, CR LF line ends, damaged
// records, short velocity grids.
#include "curview/files.h"

#include <gtest/gtest.h>

#include <cctype>

#include "curview/tests/fixture.h"

namespace curtest {
namespace {

// With a further station in the file, Right leaves the omitted one, V takes 3 for vx, and the bare
// second Enter keeps the old vy.
const char* const whole_run =
    "key Enter\nsnapshot picture\nkey C\nkey Y\nkey Enter\nsnapshot browser\nkey C\n"
    "key Y\nkey O Right V\ntext 3\nkey Enter Enter\nkey C\n";

// Two names that become equal would leave only the later file. The cast to unsigned char is there
// because tolower is undefined for negative values other than EOF.
bktest::Files renamed(const bktest::Files& in, int (*change)(int)) {
    bktest::Files out;
    for (const auto& [name, text] : in) {
        std::string n = name;
        for (char& c : n) c = static_cast<char>(change(static_cast<unsigned char>(c)));
        out[n] = text;
    }
    return out;
}

TEST(Files, AnyCaseOfTheNamesAndCrLfLineEndsGiveTheSameRun) {
    const View base = run(fixture(), whole_run);
    ASSERT_EQ(base.result.status, 0) << base.result.err;
    bktest::Files crlf;
    for (const auto& [name, text] : fixture()) crlf[name] = bktest::crlf(text);
    // The third variant lowers only the letter A, giving mixed names such as "aDJUST.aUX",
    // together with CR LF.
    const bktest::Files variants[] = {renamed(fixture(), ::tolower), crlf,
                                      renamed(crlf, [](int c) { return c == 'A' ? 'a' : c; })};
    for (const auto& files : variants) {
        const View v = run(files, whole_run);
        ASSERT_EQ(v.result.status, 0) << files.begin()->first << v.result.err;
        for (const char* snap : {"picture", "browser"})
            EXPECT_EQ(v.snap(snap).pixels, base.snap(snap).pixels) << files.begin()->first;
        // A missing output file leaves this empty, so the comparison below reports it instead of
        // at() throwing.
        std::string out;
        for (const auto& [name, text] : v.result.files)
            if (name == "REARR.AUX") out = text;
        EXPECT_EQ(out, base.result.files.at("REARR.AUX")) << files.begin()->first;
    }
}

TEST(Files, TheDrawingEndsAtItsFirstRecordThatDoesNotScan) {
    bktest::Files files = fixture();
    std::string& crtez = files["CRTEZ.AUX"];
    // The start of the fourth line: two head lines and the first record stay in front of the
    // damaged one.
    const size_t second = crtez.find('\n', crtez.find('\n', crtez.find('\n') + 1) + 1) + 1;
    crtez.insert(second, "   5.00   x.00   5.50   2.00 1\n");
    // The two N answers decline the browser and the station editor, so only the picture runs.
    const View v = run(files, "snapshot s\nkey C\nkey N N\n");
    ASSERT_EQ(v.result.status, 0) << v.result.err;
    const pc::Framebuffer fb = v.snap("s");
    // The first vector is drawn; neither the damaged record nor the numeric border after it is.
    EXPECT_TRUE(lit(fb, sx(2), sy(2)));
    EXPECT_FALSE(lit(fb, sx(5.5), sy(2)));
    EXPECT_FALSE(lit(fb, sx(8), sy(0)));
}

// Rows alternate, vx then vy for each i, so "4 5" is the second vx row with its last value
// missing. Reading stops for good at the x: the 3 behind it is not taken.
TEST(Files, AShortVelocityGridLeavesTheRestAtZero) {
    const auto in = pc::InFile::from_text("DRAGA.AUX", "1 2 3\n-1 -2 -3\n4 5\n");
    const curview::Velocity v = curview::read_velocity(*in, 2, 3);
    EXPECT_EQ(v.vx, (std::vector<double>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(v.vy, (std::vector<double>{-1, -2, -3, 0, 0, 0}));
    const auto bad = pc::InFile::from_text("DRAGA.AUX", "1 2 x 3\n");
    EXPECT_EQ(curview::read_velocity(*bad, 2, 3).vx, (std::vector<double>{1, 2, 0, 0, 0, 0}));
}

// The two leading digits are kept and changed. 3.456 is rounded to 3.46 and 123456.7 to
// 1.23457E+05, and x = 100 uses up one leading blank, so the columns stay in place.
TEST(Files, StationRecords) {
    curview::Station s;
    s.x = 12;
    s.y = 3.456;
    s.vx = -0.000012345;
    s.vy = 123456.7;
    EXPECT_EQ(curview::stationrecord(s), "1 0   12.00   3.46  -1.23450E-05  1.23457E+05");
    s.kept = false;
    s.changed = true;
    s.x = 100;
    s.vy = 0;
    EXPECT_EQ(curview::stationrecord(s), "0 1  100.00   3.46  -1.23450E-05  0.00000E+00");
}

}  // namespace
}  // namespace curtest
