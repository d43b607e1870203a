/*
 * Feeds texts held in memory to read_isovalues() and compares the whole list, so a line wrongly
 * skipped, a second number taken from a line and a wrong order all show.
 */
#include "common/viewfiles/isovalues.h"

#include <gtest/gtest.h>

namespace viewfiles {
namespace {

TEST(IsolineValues, TheNumberOfEachLineThatHoldsOneAtMostNine) {
    std::string twelve;
    // Three more lines than the limit; with other lines put in front, they show that the limit
    // counts values, not lines.
    for (int v = 1; v <= 12; ++v) twelve += std::to_string(v) + "\n";
    const struct {
        std::string text;
        std::vector<double> values;
    } cases[] = {
        {"  0.1000E+01\r\n  0.2000E+01\r\n", {1, 2}},
        {"  0.1000E+01\n  0.2000E+01\n\n", {1, 2}},  // a trailing empty line adds no value
        {"  0.1000E+01\r\nvalue\r\n   \r\n  0.3000E+01 x\r\n", {1, 3}},
        {"1\n\n3\n", {1, 3}},
        {"", {}},
        {twelve, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"\n\nx\n" + twelve, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1 2\n", {1}},
        {"5", {5}},
    };
    for (const auto& c : cases) {
        auto f = pc::InFile::from_text("POINT.AUX", c.text);
        EXPECT_EQ(read_isovalues(*f), c.values) << c.text;
    }
}

}  // namespace
}  // namespace viewfiles
