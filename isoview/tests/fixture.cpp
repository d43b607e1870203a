/*
 * Builds the input files of the small basin as strings, converts grid points to the pixels where
 * the tests look for them, and starts the viewer on such a set of files. Several tests edit the
 * strings by position, so record lengths and their order matter here.
 */
#include "isoview/tests/fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace isotest {

using viewtest::seg;

bktest::Files fixture() {
    std::string crtez =
        std::string(" Fixture bay").append(67, ' ') + " \n" + "   0.00   0.00  10.00   4.00\n";
    // Segment codes follow the drawing order. The excluded outline has to stay last, because a
    // picture test removes it by cutting the final 4 * 31 characters.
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

// Rounds to the nearest pixel: sx(2) is 14 + int(85.2 + 0.5) = 99.
int sx(double x, double xmin, double width) {
    return xview + static_cast<int>((x - xmin) / (width / xscreen) + 0.5);
}

// Screen rows grow downwards, hence the subtraction. The scale is that of x, so a grid unit is
// equally long both ways: sy(2) is 62 + 355 - 85 = 332.
int sy(double y, double ymin, double width) {
    return yview + yscreen - static_cast<int>((y - ymin) / (width / xscreen) + 0.5);
}

View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args, bool mouse,
         const std::map<std::string, std::string>& env) {
    return viewtest::run_program("isoview", files, script, args, mouse, env);
}

}  // namespace isotest
