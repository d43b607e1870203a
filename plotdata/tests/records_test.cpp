// The records of the two plot files and the progress line.
#include <gtest/gtest.h>

#include "common/records/errstop.h"
#include "plotdata/mosaic.h"
#include "plotdata/polupo.h"
#include "plotdata/run.h"

namespace {

TEST(PlotRecords, FixedColumns) {
    EXPECT_EQ(plot::extent_record(41, 30), "  0.00  0.00 40.00 29.00");
    EXPECT_EQ(plot::segment_record(3, 12, 5, 11.0f, 4.5f, 11.25f, 4.0f),
              "  3 12  5 11.00  4.50 11.25  4.00");
    // The acceptance window reaches 0.01 beyond the grid.
    EXPECT_EQ(plot::segment_record(20, 1, 79, -0.01f, 78.0f, 0.5f, 79.01f),
              " 20  1 79 -0.01 78.00  0.50 79.01");
    EXPECT_EQ(plot::outline_record(5, 7, 5, 8), "  5  7  5  8");
    // The fields have no separator: 999 fills its three columns and the next number follows
    // directly.
    EXPECT_EQ(plot::outline_record(999, 1, 998, 2), "999  1998  2");
}

TEST(PlotRecords, NumberTooWideForItsFieldIsAnErrorStop) {
    // NX = 1002 gives 1001.00, seven characters for a field of six; NX = 1000 gives 999.00, which
    // just fits.
    EXPECT_THROW(plot::extent_record(1002, 2), rt::ErrorStop);
    EXPECT_NO_THROW(plot::extent_record(1000, 2));
    // Here the cell number is too wide for I3, while the coordinates fit; in the next line I = 999
    // fits and the coordinate 1000.00 does not.
    EXPECT_THROW(plot::segment_record(1, 1000, 1, 999.0f, 0.0f, 999.0f, 1.0f), rt::ErrorStop);
    EXPECT_THROW(plot::segment_record(1, 999, 1, 1000.0f, 0.0f, 999.0f, 1.0f), rt::ErrorStop);
    EXPECT_THROW(plot::outline_record(1000, 1, 999, 1), rt::ErrorStop);
}

TEST(PlotQuestion, TitleTakesTheColumnsOfTheWords) {
    EXPECT_EQ(plot::question_text({}), " of the reconstructed concentration field? (Y/N): ");
    // Only the third legend line is used. It comes already filled to 20 characters, the length of
    // the words it replaces, so the rest of the question keeps its columns.
    EXPECT_EQ(plot::question_text(
                  {"concentration (ppb):", "free text           ", "Plume in a bay.     "}),
              " of the reconstructed Plume in a bay.      (Y/N): ");
}

TEST(PlotProgress, DotsCountTheCallsModuloSix) {
    rt::ProgressLine wait = plot::progress_wait();
    const char* shown[] = {" please wait      ", " please wait .    ", " please wait ..   ",
                           " please wait ...  ", " please wait .... ", " please wait .....",
                           " please wait      ", " please wait .    "};
    // Eight calls go past one full cycle: the seventh has to clear the five dots again.
    for (const char* text : shown) {
        wait.next();
        EXPECT_EQ(wait.text(), text);
    }
}

}  // namespace
