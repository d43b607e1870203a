#include "isoview/tests/fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/snapshot.h"

namespace isotest {

namespace {

std::string seg(double x1, double y1, double x2, double y2, int k) {
    char s[64];
    std::snprintf(s, sizeof s, "%7.2f%7.2f%7.2f%7.2f%2d\n", x1, y1, x2, y2, k);
    return s;
}

}  // namespace

bktest::Files fixture() {
    std::string crtez = " " + std::string("Fixture bay") + std::string(67, ' ') + " \n" +
                        "   0.00   0.00  10.00   4.00\n";
    crtez += seg(0, 0, 10, 0, 0) + seg(10, 0, 10, 4, 0) + seg(10, 4, 0, 4, 0) + seg(0, 4, 0, 0, 0);
    crtez += seg(2, 0, 2, 2, 1) + seg(2, 2, 2, 4, 1);
    crtez += seg(5, 0, 5, 4, 2);
    crtez += seg(8, 0, 8, 2, 3) + seg(8, 2, 8, 4, 3);
    crtez += seg(3.5, 1.5, 4.5, 1.5, 0) + seg(4.5, 1.5, 4.5, 2.5, 0) + seg(4.5, 2.5, 3.5, 2.5, 0) +
             seg(3.5, 2.5, 3.5, 1.5, 0);
    std::string grid = "   11    5    0   0.0   5.0   0.0\n 0\n02220\n";
    for (int i = 0; i < 9; ++i) grid += "21112\n";
    grid += "02220\n";
    // The value of knot (I, J) is I + J/10.
    std::string field = " 0.110000E+01 0.105000E+02 0.000000E+00 0\n";
    for (int i = 1; i <= 11; ++i) {
        for (int j = 1; j <= 5; ++j) {
            char v[16];
            std::snprintf(v, sizeof v, " %11.5E", i + j / 10.0);
            field += v;
        }
        field += "\n";
    }
    return {
        {"CRTEZ.AUX", crtez},
        {"DOPUN2.AUX", "  1    1.5000    1.5000\n  3    7.5000    2.5000\n"},
        {"POINT.AUX", "  0.1000E+01\n  0.2000E+01\n  0.3000E+01\n  0.4000E+01\n"},
        {"LEGEND.AUX", "Salt.\nfree text\nFixture bay\n"},
        {"GRANICA.AUX", "   0.50   3.00   1.50   3.00 0\n"},
        {"TOCKE.AUX", "Stations\n 6.0 1.0\n"},
        {"OPASKA.AUX", " 6.5 3.5 Bay\n 1.0 1.0\n 9.0 0.5 Mouth\n"},
        {"IZVOR.AUX", grid},
        {"REZUL.AUX", field},
    };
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
    r.input = "y\nn\n\n";
    r.files = example_files();
    const bktest::RunResult m = bktest::run(r, dir);
    EXPECT_EQ(m.status, 0) << m.err;
    EXPECT_TRUE(m.files.count("CRTEZ.AUX"));
    return m.files;
}

int sx(double x, double xmin, double width) {
    return xview + static_cast<int>((x - xmin) / (width / xscreen) + 0.5);
}

int sy(double y, double ymin, double width) {
    return yview + yscreen - static_cast<int>((y - ymin) / (width / xscreen) + 0.5);
}

pc::Framebuffer View::snap(const std::string& name) const {
    pc::Framebuffer fb;
    EXPECT_TRUE(pc::read_png(dir + "/" + name + ".png", fb)) << "no snapshot " << name;
    return fb;
}

std::string View::text(const std::string& name) const {
    const auto it = result.files.find(name + ".txt");
    return it == result.files.end() ? std::string() : it->second;
}

View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args, bool mouse,
         const std::map<std::string, std::string>& env) {
    return run_program("isoview", files, script, args, mouse, env);
}

View run_program(const std::string& program, const bktest::Files& files, const std::string& script,
                 const std::vector<std::string>& args, bool mouse,
                 const std::map<std::string, std::string>& env) {
    bktest::Run r;
    r.program = program;
    r.args = args;
    r.files = files;
    r.files["script.in"] = script;
    r.env = {
        {"BASINKIT_INPUT", "script.in"}, {"BASINKIT_SNAPSHOTS", "."}, {"BASINKIT_CARD", "vga"}};
    if (!mouse) r.env["BASINKIT_MOUSE"] = "off";
    for (const auto& [k, v] : env) r.env[k] = v;
    View v;
    v.result = bktest::run(r, &v.dir);
    return v;
}

std::vector<TextLabel> text_labels(const std::string& file) {
    std::istringstream texts(file);
    std::vector<TextLabel> out;
    for (double x, y; texts >> x >> y;) {
        std::string text;
        std::getline(texts >> std::ws, text);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        out.push_back({x, y, text});
    }
    return out;
}

bool lit(const pc::Framebuffer& fb, int x, int y) {
    return fb.width > 0 && fb.at(x, y) != 0;
}

::testing::AssertionResult has_text(const pc::Framebuffer& fb, int x, int y,
                                    const std::string& text, bool exact) {
    if (fb.width == 0) return ::testing::AssertionFailure() << "no screen";
    pc::Framebuffer alone;
    alone.width = fb.width;
    alone.height = fb.height;
    alone.pixels.assign(fb.pixels.size(), 0);
    pc::Graphics g(alone, 16, 10000, 10000);
    g.out_text_xy(x, y, text);
    for (int yy = y; yy < y + 8; ++yy) {
        for (int xx = x; xx < x + 8 * static_cast<int>(text.size()); ++xx) {
            const bool want = alone.at(xx, yy) != 0, got = fb.at(xx, yy) != 0;
            if (want ? !got : exact && got)
                return ::testing::AssertionFailure()
                       << "'" << text << "' at (" << x << ", " << y << "): pixel (" << xx << ", "
                       << yy << ") is " << int(fb.at(xx, yy));
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace isotest
