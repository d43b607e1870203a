// Label choice, label and table records, and the progress text of the tracing.
#include "isolines/labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/grid/grid.h"
#include "isolines/run.h"
#include "isolines/tracing.h"

namespace {

// A 5 x 4 grid: 12 cells, marks in plane 1 at the cell's knot (I,J), 1 elsewhere.
std::vector<int32_t> marked(const std::vector<std::pair<int, int>>& cells, int mark) {
    grid::NX = 5, grid::NY = 4, grid::NXY = 20;
    std::vector<int32_t> work(40, 1);
    for (auto [i, j] : cells) work[static_cast<size_t>(grid::GRIDINDEX(i, j) - 1)] = mark;
    return work;
}

void all_marks_cleared(const std::vector<int32_t>& work) {
    for (size_t k = 0; k < 20; ++k) EXPECT_EQ(work[k], 1) << k;
}

const std::vector<std::pair<int, int>> ten_cells = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3},
                                                    {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};

TEST(Labels, HalfOfTheTrianglesInScanOrder) {
    // 20 triangles, two in each of ten cells: HALF = 10, the last marked cell (4,3).
    auto work = marked(ten_cells, 3);
    melvas::Label l;
    melvas::choose_label(l, 4, 20, work);
    EXPECT_EQ(l.number, 4);
    EXPECT_EQ(l.x, 3.5f);
    EXPECT_EQ(l.y, 2.5f);
    all_marks_cleared(work);

    // 19: HALF = 9, the ninth marked cell (4,2).
    work = marked(ten_cells, 2);
    melvas::choose_label(l, 5, 19, work);
    EXPECT_EQ(l.number, 5);
    EXPECT_EQ(l.x, 3.5f);
    EXPECT_EQ(l.y, 1.5f);

    // 18: no label, and the marks are cleared just the same.
    work = marked(ten_cells, 2);
    melvas::Label none;
    melvas::choose_label(none, 2, 18, work);
    EXPECT_EQ(none.number, 0);
    all_marks_cleared(work);
}

TEST(Labels, Records) {
    EXPECT_EQ(melvas::label_record({3, 11.5f, 6.5f}), "  3   11.5000    6.5000");
    // The table: fixed form up to 1000.0, exponent form above.
    EXPECT_EQ(melvas::table_row(2, 1000.0f), "            2    1000.00");
    EXPECT_EQ(melvas::table_row(2, 1000.5f), "            2    0.100E+04");
    EXPECT_EQ(melvas::table_row(9, -0.125f), "            9      -0.13");
}

TEST(Labels, DefaultValues) {
    const std::vector<float> iso = melvas::default_isovalues(0.0f, 10.0f);
    EXPECT_EQ(iso, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Progress, ReadingDataDots) {
    rt::ProgressLine p = melvas::reading_data();
    p.show(1);
    EXPECT_EQ(p.text(), " reading data .    ");
    for (int i = 2; i <= 5; ++i) p.show(i);
    EXPECT_EQ(p.text(), " reading data .....");
    p.show(6);
    EXPECT_EQ(p.text(), " reading data      ");
    // A new isoline starts at row 1 over what the last row left.
    p.show(7), p.show(8), p.show(1);
    EXPECT_EQ(p.text(), " reading data ..   ");
}

}  // namespace
