// The head of the velocity form of the drawing file, and the knot code grid of the grid files.
#include <gtest/gtest.h>

#include "common/viewfiles/scan.h"
#include "common/viewfiles/viewfiles.h"

namespace viewfiles {
namespace {

TEST(VelocityHead, TitleExtentAndTheScaleValues) {
    const struct {
        const char* text;
        bool extent;
        std::optional<double> v, l;
    } cases[] = {
        {"  Bay  \r\n 0 0 39 29 10 1\r\n 1 1 2 2 1\r\n", true, 10.0, 1.0},
        // The numbers in free format, over more than one line.
        {"Bay\n 0 0 39\n 29 -2.5\n 0.5\n", true, -2.5, 0.5},
        {"Bay\n 0 0 39 29 10\n", true, 10.0, std::nullopt},
        {"Bay\n 0 0 39 29 x 1\n", true, std::nullopt, std::nullopt},
        {"Bay\n 0 0 39\n", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto f = pc::InFile::from_text("CRTEZ.AUX", c.text);
        const VelocityHead h = read_velocity_head(*f);
        EXPECT_EQ(h.title, *c.text ? "Bay" : "") << c.text;
        EXPECT_EQ(h.extent.has_value(), c.extent) << c.text;
        EXPECT_EQ(h.v, c.v) << c.text;
        EXPECT_EQ(h.l, c.l) << c.text;
    }
}

TEST(Codes, RowsOfDigitsAndAnEarlyEnd) {
    // White space after a row is skipped, CR LF included; the rows the file lacks are land.
    auto f = pc::InFile::from_text("IZVOR.AUX", "012\r\n  345\n\n");
    Scan s(*f);
    EXPECT_EQ(read_codes(s, 3, 3), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 0, 0, 0}));
}

}  // namespace
}  // namespace viewfiles
