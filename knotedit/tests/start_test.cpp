// Whole runs of the start: the argument, the current data file and the graphics start-up, each
// refused with its plain text line and exit code 255; the start knot.
#include <gtest/gtest.h>

#include "knotedit/tests/fixture.h"
#include "platform/graph.h"

namespace knottest {
namespace {

// The text is shown, the run waits for a key to be waiting and ends with 255, no CENTRE.AUX.
void expect_refused(const Edit& e, const std::string& message) {
    EXPECT_EQ(e.result.status, 255) << message << e.result.err;
    EXPECT_EQ(e.text("box").substr(0, message.size() + 1), message + " ") << e.text("box");
    EXPECT_FALSE(e.has("CENTRE.AUX")) << message;
}

TEST(Start, OnlyTheArguments1And2AreTaken) {
    const struct {
        std::vector<std::string> args;
        bool valid;
    } cases[] = {
        {{"1"}, true},  {{"2"}, true},  {{"2", "x"}, true}, {{"12"}, false},
        {{"3"}, false}, {{"a"}, false}, {{""}, false},      {{}, false},
    };
    for (const auto& c : cases) {
        const Edit e = run(c.args, "snapshot box\nkey E\nkey Q\n");
        if (c.valid) {
            EXPECT_EQ(e.result.status, 0) << c.args[0] << e.result.err;
            EXPECT_EQ(e.file("CENTRE.AUX"), centre(rows())) << c.args[0];
        } else {
            expect_refused(e, "Invalid program parameter.");
        }
    }
}

TEST(Start, TheArgumentIsCheckedBeforeTheFile) {
    expect_refused(run({"x"}, "snapshot box\nkey Enter\n", {}), "Invalid program parameter.");
    expect_refused(run({"1"}, "snapshot box\nkey Enter\n", {}), "File ADJUST.AUX doesn't exist.");
}

TEST(Start, AFailedGraphicsStartIsTheLibrarysOwnMessage) {
    expect_refused(run({"1"}, "snapshot box\nkey Enter\n", {{"ADJUST.AUX", adjust()}}, false,
                       {{"BASINKIT_CARD", "none"}}),
                   pc::graph_error_text(pc::graph_not_detected));
}

TEST(Start, TheErrorWaitsForAKeyWithoutTakingIt) {
    // With no key to come the run does not end by itself: the script runs dry.
    const Edit e = run({"3"}, "");
    EXPECT_NE(e.result.status, 255);
    EXPECT_NE(e.result.err.find("a key to be waiting"), std::string::npos) << e.result.err;
}

TEST(Start, DataBeyondTheGridsLimitsAreRefusedBeforeCentreIsWritten) {
    const std::string rest = "   0   0   0   0   0   0   0   0   0   0   0   0\n";
    const std::string digits80(80, '1');
    std::string big = "  63  80 0.0 1.0 1.0\n" + rest;
    for (int i = 0; i < 63; ++i) big += digits80 + "\n";
    const char* const nowater = "   3   3 0.0 1.0 1.0\n\n222\n222\n202\n";
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "Invalid data in file ADJUST.AUX."},
        {"  12   6  0.0  1.0  1.0\n", "Invalid data in file ADJUST.AUX."},
        {"   1   6 0.0 1.0 1.0\n" + rest + "011110\n", "Invalid data in file ADJUST.AUX."},
        {"   2  81 0.0 1.0 1.0\n" + rest, "Invalid data in file ADJUST.AUX."},
        {big, "Invalid data in file ADJUST.AUX."},
        {"   x   6 0.0 1.0 1.0\n" + rest, "Invalid data in file ADJUST.AUX."},
        {adjust(with(rows(), {{5, 3, 'x'}})), "Invalid data in file ADJUST.AUX."},
        {nowater, "No water knot in file ADJUST.AUX."},
    };
    for (const auto& c : cases) {
        expect_refused(run({"1"}, "snapshot box\nkey Enter\n", {{"ADJUST.AUX", c.text}}),
                       c.message);
    }
}

TEST(Start, FilesAreFoundWhateverTheirCaseAndAnOldCentreIsReplaced) {
    std::string crlf = bktest::crlf(adjust());
    const Edit e = run({"1"}, "key Q\n", {{"adjust.aux", crlf}, {"centre.aux", "old\r\n"}});
    ASSERT_EQ(e.result.status, 0) << e.result.err;
    EXPECT_EQ(e.file("centre.aux"), centre(rows()));
    EXPECT_FALSE(e.has("CENTRE.AUX"));
}

TEST(Start, TheCursorStartsAtTheCentreOrAtTheFirstWaterKnotAroundIt) {
    // M marks the start knot. The centre knot (I 7, J 4) is water; made land with its left
    // neighbour and the knot below it, the first square about the centre goes up from (6, 4)
    // over boundary knots, right to (8, 5) and down to the water knot (8, 4).
    const auto land = with(rows(), {{7, 3, '0'}, {7, 4, '0'}, {6, 4, '0'}});
    const struct {
        std::vector<std::string> grid;
        Knot start;
    } cases[] = {
        {rows(), {7, 4, '4'}},
        {land, {8, 4, '4'}},
    };
    for (const auto& c : cases) {
        const Edit e = run({"1"}, "key M Q\n", {{"ADJUST.AUX", adjust(c.grid)}});
        ASSERT_EQ(e.result.status, 0) << e.result.err;
        EXPECT_EQ(e.file("CENTRE.AUX"), centre(with(c.grid, {c.start}))) << c.start.i;
    }
}

}  // namespace
}  // namespace knottest
