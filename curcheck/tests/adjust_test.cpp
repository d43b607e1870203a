// Reading the current data file: record order, the limits checked before anything is stored,
// and the fixed-column records written back.
#include "curcheck/adjust.h"

#include <gtest/gtest.h>

#include "common/grid/grid.h"
#include "common/records/errstop.h"

namespace curcheck {
namespace {

CurrentData read_text(const std::string& text) {
    auto src = pc::InFile::from_text("ADJUST.AUX", text);
    return read_adjust(*src);
}

// A 3 x 4 grid with the given counts line and data records.
std::string file(const std::string& counts, const std::string& data) {
    return "3 4 0.0 1.0 2.0\n" + counts + "\n0110\n1221\n0110\n" + data;
}

TEST(ReadAdjust, DataStandInRecordOrder) {
    const auto d = read_text(file("1 0 0 0 0 0 0 0 0 0 2 3",
                                  "2 2 1.0 2.0\n2 3 3.0 4.0\n3 2 5 6\n1 1 7 8\n"
                                  "1 2 9.5 0\n 3 4 -1.5 0\n"));
    EXPECT_EQ(grid::NX, 3);
    EXPECT_EQ(grid::NY, 4);
    EXPECT_EQ(grid::NXY, 12);
    EXPECT_EQ(d.nst(), 4);  // the GENERAL station and three DIRECTIONAL ones
    EXPECT_EQ(d.counts[directional], 3);
    EXPECT_EQ(d.nflow(), 2);
    ASSERT_EQ(d.data.size(), 6u);
    EXPECT_EQ(d.data[4].i, 1);
    EXPECT_FLOAT_EQ(d.data[5].v1, -1.5f);
    EXPECT_EQ(d.codes[grid::GRIDINDEX(2, 3) - 1], 2);
}

TEST(ReadAdjust, NoDataAtAll) {
    const auto d = read_text(file("0 0 0 0 0 0 0 0 0 0 0 0", ""));
    EXPECT_EQ(d.nst(), 0);
    EXPECT_TRUE(d.data.empty());
}

TEST(ReadAdjust, LimitsAndDamageAreErrorStops) {
    const std::string zero = "0 0 0 0 0 0 0 0 0 0 0 0";
    const std::string cases[] = {
        "5001 1 0 0 0\n" + zero + "\n",                          // 5001 knots
        "1 81 0 0 0\n" + zero + "\n",                            // NY above 80
        "0 4 0 0 0\n" + zero + "\n",                             // NX below 1
        "71 71 0 0 0\n" + zero + "\n",                           // 5041 knots
        file("31 0 0 0 0 0 0 0 0 0 0 0", ""),                    // 31 data
        file("-1 0 0 0 0 0 0 0 0 0 2 0", "1 1 0 0\n1 1 0 0\n"),  // a count below 0
        file("0 0 0 0 0 0 0 0 0 0 1 0", "10000 2 1.0 0\n"),      // I beyond I4
        file("0 0 0 0 0 0 0 0 0 0 1 0", "2 -1000 1.0 0\n"),      // J beyond I4
        file("1 0 0 0 0 0 0 0 0 0 0 0", "2 2 1.0\n"),            // the file ends early
        file("1 0 0 0 0 0 0 0 0 0 0 0", "2 x 1.0 2.0\n"),        // not a number
        "3 4 0.0 1.0 2.0\n1 2 3\n",                              // counts short
        file("0 0 0 0 0 0 0 0 0 0 0 0", "").substr(0, 30),       // grid short
    };
    for (const auto& text : cases) EXPECT_THROW(read_text(text), rt::ErrorStop) << text;
    // A station far off the grid is read (and later omitted); only flow points are written.
    EXPECT_NO_THROW(read_text(file("1 0 0 0 0 0 0 0 0 0 0 0", "100000 2 1.0 2.0\n")));
}

TEST(WriteAdjust, FixedColumns) {
    auto d = read_text(file("0 1 0 0 0 0 0 0 0 0 1 1", "2 3 1.5 -2.0\n3 3 0.25 1\n2 2 2.5 0\n"));
    d.data[1].state = too_close;
    const auto head = head_records(d);
    ASSERT_EQ(head.size(), 5u);
    EXPECT_EQ(head[0], "   3   4  0.00000E+00  0.10000E+01  0.20000E+01");
    // The accepted counts, flow points at position 11 again.
    EXPECT_EQ(head[1], "   0   1   0   0   0   0   0   0   0   0   1   0");
    EXPECT_EQ(head[3], "1221");
    EXPECT_EQ(station_records(d), std::vector<std::string>{"   2   3  0.15000E+01 -0.20000E+01"});
    const std::string flow = flow_record(d.data[2], 1);
    EXPECT_EQ(flow, "   2   2  0.25000E+01   1");
    // Read back, the running number is the fourth value.
    const auto back = read_text(file("0 0 0 0 0 0 0 0 0 0 1 0", flow + "\n"));
    EXPECT_EQ(back.data[0].j, 2);
    EXPECT_FLOAT_EQ(back.data[0].v1, 2.5f);
    EXPECT_FLOAT_EQ(back.data[0].v2, 1.0f);
}

}  // namespace
}  // namespace curcheck
