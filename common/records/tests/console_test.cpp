// The console stream in a pipe, the cells behind it and the snapshots taken at reads.
#include "common/records/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/records/tests/console_run.h"

namespace {

namespace con = rt::con;
using bktest::run_console;

// Row `row` of the cells, trailing blanks dropped.
std::string row_text(int row) {
    std::string s;
    for (int c = 1; c <= pc::TextCells::cols; ++c)
        s += static_cast<char>(con::cells().at(c, row).ch);
    // A blank row makes find_last_not_of() return npos; adding 1 wraps to 0, so the result is
    // empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(Console, TranscriptOfRecordsPromptsAndAnswers) {
    auto r = run_console("y\n\n 2.5\n", [] {
        con::record(" first");
        con::record("");
        con::open_record(" Wish? (Y/N): ");
        // The lambda runs in the child, where a failed EXPECT would not reach this test, so a
        // wrong answer ends the run with an error stop that shows in status and err.
        if (con::answer_char(con::ask_line()) != 'y') rt::error_stop("wrong answer");
        con::record("+overwrites");
        const rt::Item v[] = {7};
        con::write("(' value',I3,/,' next:',\\)", v);
        std::vector<rt::Item> x = con::read_list("r");  // the empty line is passed over
        if (x[0] != rt::Item(2.5f)) rt::error_stop("wrong value");
        con::list_text("done");
        // Positioned text reaches the cells only.
        con::set_text_position(20, 5);
        con::out_text("hidden");
    });
    EXPECT_EQ(r.status, 0) << r.err;
    // The first character of a record is carriage control: a blank is dropped, and + gives a
    // carriage return instead of a new line. The answers read from standard input are not echoed
    // here, and the open "next:" line is ended before "done".
    EXPECT_EQ(r.out, "first\n\nWish? (Y/N): \roverwrites\nvalue  7\nnext:\ndone\n");
    EXPECT_EQ(r.err, "");
}

TEST(Console, TheTestsOwnPendingOutputStaysOutOfTheChild) {
    // Without a line end this can stay in the stdio buffer; a forked child would inherit that
    // buffer and write the text into its own output.
    std::fputs("(output of the test itself)", stdout);
    const auto r = run_console("", [] { con::record(" child"); });
    std::fputs("\n", stdout);
    EXPECT_EQ(r.out, "child\n");
}

TEST(Console, EndOfInputAtAQuestionIsAnErrorStop) {
    auto r = run_console("", [] {
        con::open_record(" Enter the value of isoline: ");
        con::read_list("r");
    });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Enter the value of isoline: \n");
    EXPECT_EQ(r.err, "error: end of standard input at a question\n");

    // Each r asks for one real: 1.5 is taken, then x is refused with the number of its input line.
    r = run_console("1.5 x\n", [] { con::read_list("rr"); });
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: line 1 of standard input: not a number\n");

    // A line without its line end still counts; read_line() gives nothing after it.
    r = run_console("last", [] {
        if (con::read_line() != "last" || con::read_line()) rt::error_stop("wrong lines");
    });
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Console, CellsAndSnapshots) {
    std::string dir = ::testing::TempDir() + "/console-snapshots";
    // The directory name is fixed, so a console-002.txt left by an earlier run would fail the last
    // check.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto r = run_console("abc\r\n",
                         [] {
                             // The 16 in the colour ends up as the top bit of the attribute, above
                             // the background: 14 + 1 * 16 + 128 = 0x9E.
                             con::set_text_colour(14 + 16);
                             con::set_background_colour(1);
                             con::set_text_position(3, 10);
                             con::out_text("\xc9\xcd\xbb");
                             con::record(" after");
                             con::open_record(" Answer: ");
                             con::ask_line();
                             con::record(" next");
                             // The child reports on the cells through its exit status.
                             bool ok = row_text(3) == "         \xc9\xcd\xbb" &&
                                       row_text(4) == "after" && row_text(5) == "Answer: abc" &&
                                       row_text(6) == "next" && con::cells().at(10, 3).attr == 0x9E;
                             if (!ok) rt::error_stop("cells differ");
                         },
                         {{"BASINKIT_SNAPSHOTS", dir}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "after\nAnswer: \nnext\n");
    auto slurp = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    std::string text = slurp(dir + "/console-001.txt");
    std::string attrs = slurp(dir + "/console-001.attr");
    std::istringstream lines(text);
    std::string line;
    for (int k = 0; k < 3; ++k) std::getline(lines, line);
    // The cells hold one byte per character; the snapshot has them as UTF-8 and keeps trailing
    // blanks: 9 + 3 + 68 = 80 columns.
    EXPECT_EQ(line, std::string(9, ' ') + "╔═╗" + std::string(68, ' '));
    // A row takes 80 cells of two hex digits and a line end, 161 characters. Row 3 starts at 2 *
    // 161 and column 10 lies 18 further; the four cells compared are the three written ones and an
    // untouched 07.
    EXPECT_EQ(attrs.substr(2 * 161 + 18, 8), "9E9E9E07");
    EXPECT_EQ(attrs.size(), 25u * 161u);
    EXPECT_FALSE(std::filesystem::exists(dir + "/console-002.txt"));
}

}  // namespace
