// Whole runs of the start: the switch, the fatal messages and their exit code.
#include <gtest/gtest.h>

#include "classview/tests/fixture.h"

namespace kadtest {
namespace {

const std::string box = "snapshot box\nkey Enter\n";

TEST(Start, OnlyDashCInEitherCaseIsASwitchAndTheLastArgumentComesFirst) {
    // In an empty directory: a refused switch gives its message, not the missing drawing's.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"-cc"}, "Invalid program parameter."},
        {{"c"}, "Invalid program parameter."},
        {{"-x"}, "Invalid program parameter."},
        {{"/c"}, "Invalid program parameter."},
        {{"-"}, "Invalid program parameter."},
        {{""}, "Invalid program parameter."},
        {{"-c", "-q"}, "Invalid program parameter."},
        {{"-q", "-c"}, "Invalid program parameter."},
        {{"-C"}, "Unable to open file 'CRTEZB.AUX'."},
        {{"-c", "-C", "-c"}, "Unable to open file 'CRTEZB.AUX'."},
        {{}, "Unable to open file 'CRTEZB.AUX'."},
    };
    for (const auto& c : cases) EXPECT_TRUE(viewtest::fatal_box(run({}, box, c.args), c.message));
}

TEST(Start, MissingFilesAndNoGraphicsCardAreFatal) {
    bktest::Files files = fixture();
    files.erase("POINT.AUX");
    EXPECT_TRUE(viewtest::fatal_box(run(files, box), "Unable to open file 'POINT.AUX'."));
    // The trivial marker still needs the class limits.
    files["CRTEZB.AUX"] = "TRIVIAL" + std::string(73, ' ') + "\r\n";
    EXPECT_TRUE(viewtest::fatal_box(run(files, box), "Unable to open file 'POINT.AUX'."));
    EXPECT_TRUE(viewtest::fatal_box(run(fixture(), box, {}, {{"BASINKIT_CARD", "none"}}),
                                    "Initgraph error: "));
}

TEST(Start, ADrawingThePictureCannotPlaceIsFatalNamingIt) {
    const struct {
        const char* why;
        std::string crtezb;
    } cases[] = {
        {"a vertex count below 0", "T\n 0 0 6 3 3\n" + record(1, {{0, 0}, {1, 1}}) + " 1 -4\n"},
        {"a vertex count beyond 16 bits", "T\n 0 0 6 3 3\n 1 40000 0 0 1 1\n"},
        {"records in an extent without width", "T\n 0 0 0 0 3\n" + record(0, {{0, 0}, {1, 1}})},
        {"records without an extent", "T\n\n" + record(0, {{0, 0}, {1, 1}})},
    };
    for (const auto& c : cases) {
        bktest::Files files = fixture();
        files["CRTEZB.AUX"] = c.crtezb;
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(viewtest::fatal_box(run(files, box), "Invalid data in file 'CRTEZB.AUX'."));
        // The records come after the other inputs: a missing POINT.AUX is told first.
        files.erase("POINT.AUX");
        EXPECT_TRUE(viewtest::fatal_box(run(files, box), "Unable to open file 'POINT.AUX'."));
    }
    // Without records an extent without width is the empty picture of the trivial marker.
    bktest::Files files = fixture();
    files["CRTEZB.AUX"] = "T\n 0 0 0 0 3\n";
    EXPECT_EQ(run(files, "key C\n").result.status, 0);
}

}  // namespace
}  // namespace kadtest
