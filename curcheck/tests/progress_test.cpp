#include "curcheck/progress.h"

#include <gtest/gtest.h>

namespace curcheck {
namespace {

TEST(Progress, DotsCycleAndTheLastCallBlanks) {
    rt::ProgressLine p = progress_line();
    const std::string word = "progressing";
    const std::string want[] = {"", " .", " ..", " ...", " ....", " .....", "", " ."};
    for (const auto& dots : want) {
        p.next();
        EXPECT_EQ(p.text(), word + dots + std::string(23 - dots.size(), ' '));
    }
    p.blank();
    EXPECT_EQ(p.text(), std::string(34, ' '));
    // The last call does not advance the counter: a further call would add the third
    // call's dots to the blank line.
    p.next();
    EXPECT_EQ(p.text(), std::string(12, ' ') + ".." + std::string(20, ' '));
}

}  // namespace
}  // namespace curcheck
