/*
 * Runs an interactive program from an input script and checks the screens and files it leaves.
 * Snapshots land in the run's own directory, where a View finds them by name: images are read from
 * disk, texts from the collected files. The example helpers chain programs by handing every file
 * left by one run to the next. The remaining functions compare pixels with freshly drawn text, cut
 * a page file into its parts and compute expected plot positions.
 */
#include "testing/viewtest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/snapshot.h"

namespace viewtest {

// A missing snapshot is recorded as a failure without ending the test, since a fatal assertion
// cannot be used in a function that returns a value.
pc::Framebuffer View::snap(const std::string& name) const {
    pc::Framebuffer fb;
    EXPECT_TRUE(pc::read_png(dir + "/" + name + ".png", fb)) << "no snapshot " << name;
    return fb;
}

// A missing snapshot reads as an empty text, so a search in it fails without an exception.
std::string View::text(const std::string& name) const {
    const auto it = result.files.find(name + ".txt");
    return it == result.files.end() ? std::string() : it->second;
}

View run_program(const std::string& program, const bktest::Files& files, const std::string& script,
                 const std::vector<std::string>& args, bool mouse,
                 const std::map<std::string, std::string>& env, std::function<void()> prepare) {
    bktest::Run r;
    r.program = program;
    r.prepare = std::move(prepare);
    r.args = args;
    r.files = files;
    // Set after the caller's files, so it replaces a file of the same name among them.
    r.files["script.in"] = script;
    // Both paths are relative to the fixture directory, the working directory of the run; that is
    // why snapshots also appear among the result's files.
    r.env = {
        {"BASINKIT_INPUT", "script.in"}, {"BASINKIT_SNAPSHOTS", "."}, {"BASINKIT_CARD", "vga"}};
    if (!mouse) r.env["BASINKIT_MOUSE"] = "off";
    // The caller's settings come last and override the defaults above, the mouse switch included.
    for (const auto& [k, v] : env) r.env[k] = v;
    View v;
    v.result = bktest::run(r, &v.dir);
    return v;
}

::testing::AssertionResult fatal_box(const View& v, const std::string& message) {
    // The script must have taken a text snapshot named "box" while the message was on the screen.
    const std::string text = v.text("box");
    if (v.result.status != 255)
        return ::testing::AssertionFailure() << "exit code " << v.result.status << ": " << message;
    if (text.find(message) == std::string::npos)
        return ::testing::AssertionFailure() << "no '" << message << "' in " << text;
    if (text.find("  ERROR  ") == std::string::npos)
        return ::testing::AssertionFailure() << "no error tag in " << text;
    return ::testing::AssertionSuccess();
}

// Each way is a function for Run::prepare: it works in the fixture directory of the started
// process, so `name` is relative. It first unlinks the file that the run may have been given. The
// lambdas hold copies of `name` because they are called after this function has returned.
std::vector<Unopenable> unopenable(const std::string& name) {
    std::vector<Unopenable> ways{
        {"a directory",
         [name] {
             ::unlink(name.c_str());
             ::mkdir(name.c_str(), 0755);
         }},
        {"a FIFO",
         [name] {
             ::unlink(name.c_str());
             ::mkfifo(name.c_str(), 0644);
         }},
    };
    // Permission bits do not stop root from reading, so for root this case would open normally.
    if (::geteuid() != 0)
        ways.push_back({"no read permission", [name] {
                            ::close(::open(name.c_str(), O_WRONLY | O_CREAT, 0644));
                            ::chmod(name.c_str(), 0);
                        }});
    return ways;
}

std::vector<StartCase> refused_switches() {
    const std::string refused = "Invalid program parameter.";
    // Besides a lone dash and an unknown letter, these are near misses of "-1"; the last two put a
    // bad switch before and after a good one.
    return {{{"-"}, refused},   {{"-x"}, refused},       {{"--1"}, refused},     {{"1"}, refused},
            {{"-1s"}, refused}, {{"-x", "-1"}, refused}, {{"-1", "-x"}, refused}};
}

::testing::AssertionResult write_files(const std::string& dir, const bktest::Files& files) {
    for (const auto& [name, text] : files) {
        FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
        if (!f) return ::testing::AssertionFailure() << "cannot create " << name;
        const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // fclose stands first so that the file is closed even after a short write. It also
        // flushes, so a full disk may only show here.
        if (std::fclose(f) != 0 || !written)
            return ::testing::AssertionFailure() << "cannot write " << name;
    }
    return ::testing::AssertionSuccess();
}

// seg(0, 0.5, 1, 1, 3) gives "   0.00   0.50   1.00   1.00 3" and an LF. A number too wide for its
// column widens the line; it is not cut.
std::string seg(double x1, double y1, double x2, double y2, int k) {
    char s[64];
    std::snprintf(s, sizeof s, "%7.2f%7.2f%7.2f%7.2f%2d\n", x1, y1, x2, y2, k);
    return s;
}

bktest::Files example_files() {
    bktest::Files files;
    for (const auto& e :
         std::filesystem::directory_iterator(bktest::source("examples/concentration")))
        files[e.path().filename().string()] = bktest::read_file(e.path().string());
    return files;
}

bktest::Files example_after_melvas(std::string* dir) {
    bktest::Run r;
    r.program = "melvas";
    // Three answers: y, n and an empty line.
    r.input = "y\nn\n\n";
    r.files = example_files();
    const bktest::RunResult m = bktest::run(r, dir);
    EXPECT_EQ(m.status, 0) << m.err;
    EXPECT_TRUE(m.files.count("CRTEZ.AUX"));
    // The whole directory and not just the new files, so the next program finds the original
    // inputs as well.
    return m.files;
}

bktest::Files example_after_melvok(std::string* dir) {
    bktest::Run r;
    r.program = "melvok";
    // A string, not the literal: GCC 12 at -O3 warns falsely (-Wmaybe-uninitialized) when a
    // two-character literal is assigned to a member of a fresh Run.
    r.input = std::string("y\n");
    // Called without `dir`: the caller learns only the directory of the second run.
    r.files = example_after_melvas();
    const bktest::RunResult m = bktest::run(r, dir);
    EXPECT_EQ(m.status, 0) << m.err;
    EXPECT_TRUE(m.files.count("CRTEZB.AUX"));
    return m.files;
}

std::vector<TextLabel> text_labels(const std::string& file) {
    std::istringstream texts(file);
    std::vector<TextLabel> out;
    for (double x, y; texts >> x >> y;) {
        std::string text;
        // Skipping white space also crosses a line end, so the label may follow the numbers on the
        // same line or on the next: "1.5 2\r\nNorth bay\r\n" gives 1.5, 2 and "North bay".
        std::getline(texts >> std::ws, text);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        out.push_back({x, y, text});
    }
    return out;
}

bool lit(const pc::Framebuffer& fb, int x, int y) {
    // The width test comes first, so no pixel is asked of an empty screen.
    return fb.width > 0 && fb.at(x, y) != 0;
}

::testing::AssertionResult has_text(const pc::Framebuffer& fb, int x, int y,
                                    const std::string& text, bool exact) {
    if (fb.width == 0) return ::testing::AssertionFailure() << "no screen";
    // The text is drawn alone on a blank screen of the same size, which makes its pixels
    // comparable at equal coordinates.
    pc::Framebuffer alone;
    alone.width = fb.width;
    alone.height = fb.height;
    alone.pixels.assign(fb.pixels.size(), 0);
    pc::Graphics g(alone, 16, 10000, 10000);
    g.out_text_xy(x, y, text);
    for (int yy = y; yy < y + 8; ++yy) {
        // Characters are 8 x 8 pixels: five of them at (10, 20) cover x 10 to 49 and y 20 to 27.
        for (int xx = x; xx < x + 8 * static_cast<int>(text.size()); ++xx) {
            const bool want = alone.at(xx, yy) != 0, got = fb.at(xx, yy) != 0;
            // Pixels of the letters must be lit, in whatever colour. Those between them must be
            // dark only when `exact` is set.
            if (want ? !got : exact && got)
                return ::testing::AssertionFailure()
                       << "'" << text << "' at (" << x << ", " << y << "): pixel (" << xx << ", "
                       << yy << ") is " << int(fb.at(xx, yy));
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult parse(const std::string& bytes, Page& p) {
    const size_t title_end = bytes.find('\n');
    if (title_end == std::string::npos) return ::testing::AssertionFailure() << "no title line";
    p.head = bytes.substr(0, title_end + 1);
    size_t at = title_end + 1;
    for (int b = 0; b < page_bands; ++b) {
        // Records are cut by length and not at line ends, so a data byte equal to LF cannot split
        // one. They are appended to `p`, which should therefore start empty.
        const size_t size = 4 + page_cols + 1;
        if (at + size > bytes.size()) return ::testing::AssertionFailure() << "short at " << b;
        p.records.push_back(bytes.substr(at, size));
        at += size;
    }
    p.tail = bytes.substr(at);
    return ::testing::AssertionSuccess();
}

// Adding 0.5 before the cut rounds to the nearest step for x not below xmin. With w equal to
// page_width a step is 1, and x - xmin = 2.6 gives 4; xmin itself gives 1.
int qx(double x, double xmin, double w) {
    return 1 + static_cast<int>((x - xmin) / (w / page_width) + 0.5);
}

// A vertical step is twice the horizontal one, and rows count downwards: y = 0 gives page_height +
// 1. With w equal to page_width, y = 5 is 2.5 steps, rounded to 3, and gives page_height - 2.
int qy(double y, double w) {
    return 1 + page_height - static_cast<int>(y / (w / page_width * 2.0) + 0.5);
}

}  // namespace viewtest
