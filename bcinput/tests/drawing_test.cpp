// The current drawing's records as the basin picture reads them.
#include <gtest/gtest.h>

#include <string>

#include "bcinput/picture.h"
#include "common/records/errstop.h"

namespace bcinput {
namespace {

int vectors_of(const std::string& text) {
    auto src = pc::InFile::from_text("CRTEZ.AUX", text);
    int n = 0;
    read_current_drawing(*src, [&](float, float, float, float) { ++n; });
    return n;
}

const std::string head = " Title\r\n   0.00   0.00  39.00  29.00  10.00   1.00\r\n";
const std::string vector = "   4.00  12.00   4.07  11.23 1\r\n";

TEST(CurrentDrawing, VectorsUpToTheFirstBorderRecordAndAtMostTenThousand) {
    EXPECT_EQ(vectors_of(head), 0);
    // The vector after the code 0 record must not be counted, which shows that reading ends there
    // and does not just skip that record.
    EXPECT_EQ(vectors_of(head + vector + vector + "   0.00   0.00   1.00   0.00 0\r\n" + vector),
              2);
    EXPECT_EQ(vectors_of(head + "   0.00   0.00   1.00   0.00 0\r\n" + vector), 0);
    std::string many = head;
    // One record more than the limit, so the last one has to be left unread.
    for (int k = 0; k < 10001; ++k) many += vector;
    EXPECT_EQ(vectors_of(many), 10000);

    std::vector<float> got;
    auto src = pc::InFile::from_text("CRTEZ.AUX", head + vector);
    read_current_drawing(*src, [&](float a, float b, float c, float d) { got = {a, b, c, d}; });
    EXPECT_EQ(got, (std::vector<float>{4.0f, 12.0f, 4.07f, 11.23f}));
}

TEST(CurrentDrawing, WithoutItsFirstTwoLinesOrWithAnUnreadableRecordItStops) {
    // In turn: no title, no second line, and a record whose second number is not one.
    for (const std::string& t : {std::string(), std::string(" Title\n"), head + "   4.00   x.00\n"})
        EXPECT_THROW(vectors_of(t), rt::ErrorStop) << t;
}

}  // namespace
}  // namespace bcinput
