// READREALS on the lines of the location list and on typed values; READDIGIT.
#include "bcinput/readreals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bcinput {
namespace {

struct Case {
    std::string text;
    int32_t l, n;
    bool ok;
    std::vector<float> values;  // what stands in the values afterwards (9 = untouched)
};

TEST(ReadReals, SplitsAtBlanksAndCommasAndReadsFifteenColumnFields) {
    const Case cases[] = {
        {"5  7  1.5", 79, 3, true, {5, 7, 1.5f}},
        {",5,6,7", 79, 3, true, {5, 6, 7}},
        {"3,,4 5", 79, 3, true, {3, 4, 5}},
        {"3, ,4 5", 79, 3, true, {3, 4, 5}},
        {"12.5,7.5,0", 79, 3, true, {12.5f, 7.5f, 0}},
        {"1.5E2,3,4", 79, 3, true, {150, 3, 4}},
        {"-2.5 3 1", 79, 3, true, {-2.5f, 3, 1}},
        {" 2.5d-1 +4 1.e1", 79, 3, true, {0.25f, 4, 10}},
        {"", 79, 3, false, {9, 9, 9}},
        {std::string(79, ' '), 79, 3, false, {9, 9, 9}},
        {"5 x 7", 79, 3, false, {5, 9, 9}},
        {"5 7", 79, 3, false, {5, 7, 9}},
        {"1 2.3.4 5", 79, 3, false, {1, 9, 9}},
        {"1 2E 5", 79, 3, false, {1, 9, 9}},
        {"1 E5 5", 79, 3, false, {1, 9, 9}},
        {"1 1E99 5", 79, 3, false, {1, 9, 9}},
        // A number whose text starts 20 columns after its separator: its field is blanks.
        {"1" + std::string(20, ' ') + "7 8", 79, 3, true, {1, 0, 8}},
        // Only the first 15 characters of a field count.
        {"1          123456789 8", 79, 3, true, {1, 123456, 8}},
        // Characters beyond l are not looked at.
        {"5 7 1.5", 4, 3, false, {5, 7, 9}},
        // Typed values: a blank in position 1, then at most nine characters.
        {" 15       ", 10, 1, true, {15}},
        {" 123456789", 10, 1, true, {123456789.0f}},
        {"          ", 10, 1, false, {9}},
        {" .        ", 10, 1, false, {9}},
        {" 1.2.3    ", 10, 1, false, {9}},
        {" .5       ", 10, 1, true, {0.5f}},
        {" 0        ", 10, 1, true, {0}},
    };
    for (const Case& c : cases) {
        std::vector<float> v(c.values.size(), 9.0f);
        EXPECT_EQ(READREALS(c.text, c.l, c.n, v.data()), c.ok) << "'" << c.text << "'";
        for (size_t k = 0; k < v.size(); ++k)
            EXPECT_FLOAT_EQ(v[k], c.values[k]) << "'" << c.text << "' value " << k;
    }
}

TEST(ReadDigit, TheFirstCharacterAsOneDigitABlankAsZero) {
    const struct {
        std::string text;
        bool ok;
        int32_t digit;  // what stands in the digit afterwards (-1 = untouched)
    } cases[] = {
        {"7", true, 7},     {"0123", true, 0}, {"9" + std::string(79, 'x'), true, 9},
        {" 5", true, 0},    {"", true, 0},     {"x", false, -1},
        {"-1", false, -1},  {"+1", false, -1}, {".5", false, -1},
        {"\t3", false, -1},
    };
    for (const auto& c : cases) {
        int32_t digit = -1;
        EXPECT_EQ(READDIGIT(c.text, digit), c.ok) << c.text;
        EXPECT_EQ(digit, c.digit) << c.text;
    }
}

}  // namespace
}  // namespace bcinput
