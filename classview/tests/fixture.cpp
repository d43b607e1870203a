/*
 * Builds the small input files for the runs, starts kadris on them and tells where a point of the
 * drawing should land on the screen. sx and sy work out the scaling on their own, so a test can
 * look at a pixel without asking the code under test. The window is 6 units wide, and 6.0 /
 * xscreen is therefore the width of a pixel in drawing units.
 */
#include "classview/tests/fixture.h"

#include <cstdio>

namespace kadtest {

std::string record(int cls, const std::vector<std::pair<double, double>>& vertices) {
    char head[8];
    // Class 12 with 4 vertices gives "12 4"; the count must have one digit, or no blank parts it
    // from the class.
    std::snprintf(head, sizeof head, "%2d%2d", cls, static_cast<int>(vertices.size()));
    std::string r = head;
    for (auto [x, y] : vertices) {
        char v[24];
        std::snprintf(v, sizeof v, "%7.2f%7.2f", x, y);
        r += v;
    }
    return r + "\n";
}

bktest::Files fixture() {
    // 14 characters and 66 blanks fill the 80 of the title.
    std::string crtezb =
        " Three classes" + std::string(66, ' ') + "\n" + "   0.00   0.00   6.00   3.00 3\n";
    crtezb += record(1, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    crtezb += record(2, {{2, 0}, {4, 0}, {4, 2}, {2, 2}});
    // Line breaks inside a record do not matter.
    crtezb += " 3 4   4.00   0.00   6.00   0.00\n   6.00   2.00   4.00   2.00\n";
    crtezb += record(12, {{0, 2}, {1, 2}, {1, 3}, {0, 3}});
    crtezb += record(0, {{1.5, 2.5}, {2.5, 2.5}});
    crtezb += record(0, {{3, 2.2}, {5, 2.2}, {5, 2.8}, {3, 2.8}});
    return {
        {"CRTEZB.AUX", crtezb},
        {"POINT.AUX", "  0.1000E+01\n  0.2000E+01\n"},
        {"LEGEND.AUX", "Salt (ppb):\nfree text\n"},
    };
}

int Layout::sx(double x) const {
    return xview + static_cast<int>(x / (6.0 / xscreen) + 0.5);
}

// Screen rows grow downward, so y is taken off the lower edge: y = 1 on VGA is 417 - 71 = 346.
int Layout::sy(double y) const {
    return yview + yscreen - static_cast<int>(y / (6.0 / xscreen * aspect) + 0.5);
}

View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    return viewtest::run_program("kadris", files, script, args, true, env);
}

::testing::AssertionResult patterned(const pc::Framebuffer& fb, int left, int top, int right,
                                     int bottom, const pc::Pattern& p, int colour) {
    if (fb.width == 0) return ::testing::AssertionFailure() << "no screen";
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // The top bit is the leftmost dot: x = 10 tests 0x80 >> 2 = 0x20.
            const int want = p[y % 8] & (0x80 >> (x % 8)) ? colour : 0;
            if (fb.at(x, y) != want)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << int(fb.at(x, y)) << ", not " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kadtest
