/*
 * Checks the legend title at the lengths where centring gives way to cutting, and then through a
 * file read. The file cases show that the line end is not counted in the width and that an empty
 * file differs from an empty line.
 */
#include "common/viewfiles/legendtitle.h"

#include <gtest/gtest.h>

namespace viewfiles {
namespace {

TEST(LegendTitle, CentredInTwentyCharactersOrCutToThem) {
    const struct {
        std::string line, title;
    } cases[] = {
        {"ppb", std::string(8, ' ') + "ppb"},
        {"", std::string(10, ' ')},
        {"eighteen chars....", " eighteen chars...."},
        {"nineteen characters", "nineteen characters"},
        {"twenty characters...", "twenty characters..."},
        {"twenty-five characters...", "twenty-five characte"},
    };
    for (const auto& c : cases) EXPECT_EQ(legend_title(c.line), c.title) << c.line;
    EXPECT_EQ(legend_title("twenty-five characters...").size(), 20u);
}

TEST(LegendTitle, FirstLineOfTheFileWithoutItsEnd) {
    auto crlf = pc::InFile::from_text("LEGEND.AUX", "Salt.\r\nmore\r\n");
    // Five characters get (20 - 5) / 2 = 7 blanks; a carriage return counted as a sixth would
    // still give 7 but would show at the end of the text.
    EXPECT_EQ(read_legend_title(*crlf), "       Salt.");
    auto last = pc::InFile::from_text("LEGEND.AUX", "Salt.");
    EXPECT_EQ(read_legend_title(*last), "       Salt.") << "a last line without its end";
    auto empty = pc::InFile::from_text("LEGEND.AUX", "");
    EXPECT_EQ(read_legend_title(*empty), std::nullopt);
}

}  // namespace
}  // namespace viewfiles
