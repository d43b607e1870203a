// Test support of the graphic programs' whole-run tests: a headless run of a program with an
// input script and its snapshots, the checks of text on a snapshot, the files of the example
// basin, and the printed page of 912 dots split into its band records.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "testing/runtest.h"

namespace viewtest {

// A run of a graphic program on the headless VGA PC with an input script; snapshots land in
// the run's directory.
struct View {
    bktest::RunResult result;
    std::string dir;
    pc::Framebuffer snap(const std::string& name) const;
    std::string text(const std::string& name) const;  // the text screen of a snapshot
};
// `program` of the build over `files` with `script` (no mouse unless `mouse`; `env` adds to
// or replaces the run's settings; `prepare` as in bktest::Run).
View run_program(const std::string& program, const bktest::Files& files, const std::string& script,
                 const std::vector<std::string>& args = {}, bool mouse = false,
                 const std::map<std::string, std::string>& env = {},
                 std::function<void()> prepare = {});

// The run ended with the fatal error box holding `message` (snapshot "box"), exit code 255.
::testing::AssertionResult fatal_box(const View& v, const std::string& message);

// The ways a file `name` of a run's fixture can be there and still not open, each planted in
// place of what the fixture had: a directory, a FIFO without a writer (a run that waits on it
// is killed by the run's timeout) and, unless the tests run as root who reads it anyway, a
// file without any permission.
struct Unopenable {
    std::string what;
    std::function<void()> plant;
};
std::vector<Unopenable> unopenable(const std::string& name);

// A start of a viewer and the fatal message it ends with.
struct StartCase {
    std::vector<std::string> args;
    std::string message;
};
// The arguments that a viewer with the switch -1 refuses whatever its other switches are: a
// lone dash, an unknown letter, a doubled dash or letter, no dash, and an unknown switch before
// or after a valid one.
std::vector<StartCase> refused_switches();

// Writes `files` into the directory `dir` (for runs that do not go through bktest::run).
::testing::AssertionResult write_files(const std::string& dir, const bktest::Files& files);

// One record x1 y1 x2 y2 code of a segment drawing.
std::string seg(double x1, double y1, double x2, double y2, int k);

// The files of the example basin's concentration road, the same after melvas has drawn
// component 0 with its nine default isolines, and after melvok has then made its class
// polygons (in `dir`, where the last program ran).
bktest::Files example_files();
bktest::Files example_after_melvas(std::string* dir = nullptr);
bktest::Files example_after_melvok(std::string* dir = nullptr);

// The labels of a text label file as a reader of the test sees them: x, y and the rest of
// the line.
struct TextLabel {
    double x, y;
    std::string text;
};
std::vector<TextLabel> text_labels(const std::string& file);

bool lit(const pc::Framebuffer& fb, int x, int y);
// `text` drawn alone in the 8 x 8 font with its top-left at (x, y): its box in `fb` holds
// exactly its dots (`exact`), or at least them.
::testing::AssertionResult has_text(const pc::Framebuffer& fb, int x, int y,
                                    const std::string& text, bool exact = true);

// The printed page of 912 dots: a picture of 911 x 380 dots at (1, 1) in a frame, 914 dot
// columns in 48 bands of 8 dot rows.
constexpr int page_cols = 914, page_bands = 48, page_width = 911, page_height = 380;
struct Page {
    std::string head, tail;
    std::vector<std::string> records;  // each band's record as sent
    bool dot(int x, int y) const {
        return static_cast<unsigned char>(records[y / 8][4 + x]) & (0x80 >> (y % 8));
    }
};
// Splits the bytes into the head (up to the title line's end), the band records and the tail.
::testing::AssertionResult parse(const std::string& bytes, Page& p);
// The page's dot column of x and dot row of y in a picture from xmin that is `w` units wide
// (rows of twice a column's height).
int qx(double x, double xmin = 0, double w = 10);
int qy(double y, double w = 10);

}  // namespace viewtest
