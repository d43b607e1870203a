#include <gtest/gtest.h>

#include "common/records/errstop.h"
#include "curcheck/rewrite.h"

namespace curcheck {
namespace {

int32_t count(const std::string& text) {
    auto src = pc::InFile::from_text("REST.AUX", text);
    return count_rest(*src);
}

TEST(CountRest, RecordsUpToTen) {
    std::string twelve;
    for (int k = 0; k < 12; ++k) twelve += "1 2\r\n";
    struct Case {
        std::string text;
        int32_t n;
    } const cases[] = {
        {"", 0},
        {"4 5\r\n", 1},
        {"1 2\r\n3 4\r\n5,6\r\n", 3},
        {twelve, 10},
        {"1 2\r\n3\r\n", 1},        // the second record ends with the file
        {"1 2 9 9\r\n3 4\r\n", 2},  // the rest of a record is skipped
    };
    for (const auto& c : cases) EXPECT_EQ(count(c.text), c.n) << c.text;
    EXPECT_THROW(count("1 2\r\n3 4.5\r\n"), rt::ErrorStop);
}

}  // namespace
}  // namespace curcheck
