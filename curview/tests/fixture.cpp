/*
 * Builds the in-memory input files of a small basin, runs curview on them and works out where grid
 * points and status text land on the screen. Tests may edit the returned files before passing them
 * to run, so the byte layout of each text matters as much as its values.
 */
#include "curview/tests/fixture.h"

namespace curtest {

using viewtest::seg;

bktest::Files fixture() {
    std::string crtez = "   Fixture currents   \n   0.00   0.00  10.00   4.00  10.00   1.00\n";
    // The last number of a segment is its code: 1 for a vector, 0 for the numeric border.
    crtez += seg(2, 1, 2, 2, 1) + seg(5, 2, 5.5, 2, 1);
    crtez += seg(0, 0, 10, 0, 0) + seg(10, 0, 10, 4, 0) + seg(10, 4, 0, 4, 0) + seg(0, 4, 0, 0, 0);

    // In the count line the 5 flow points come before the 3 directional stations, though their
    // data follow last.
    std::string adjust =
        "  11   5  0.00000E+00  0.50000E+01  0.10000E+01\n"
        "   2   0   0   0   0   0   0   0   0   1   5   3\n"
        "02220\n";
    // With the two outer rows this makes 11 rows of 6 bytes, the 66 bytes one test replaces.
    for (int i = 0; i < 9; ++i) adjust += "21112\n";
    adjust += "02220\n";
    // Two GENERAL, one CIRCULATION, three DIRECTIONAL stations, then five flow points.
    adjust +=
        "   3   2  0.10000E+01  0.20000E+01\n"
        "   5   3 -0.15000E+01  0.25000E+00\n"
        "   7   2  0.30000E+01  0.00000E+00\n"
        "   9   4  0.40000E+01 -0.10000E+01\n"
        "   2   4  0.50000E+01  0.50000E+01\n"
        "  10   2  0.60000E+01  0.70000E+01\n";
    for (int k = 1; k <= 5; ++k) adjust += "   1   1  0.10000E+01   " + std::to_string(k) + "\n";

    std::string draga;
    for (int i = 1; i <= 11; ++i) {
        for (int j = 1; j <= 5; ++j) draga += ' ' + std::to_string(i) + '.' + std::to_string(j);
        draga += "\n";
        for (int j = 1; j <= 5; ++j) draga += " -" + std::to_string(j) + ".0";
        draga += "\n";
    }
    // Label "Off" at y = 8.4 lands on row 417 - 358 = 59, above yview = 62.
    return {
        {"CRTEZ.AUX", crtez},
        {"ADJUST.AUX", adjust},
        {"DRAGA.AUX", draga},
        {"DOMAIN.AUX", "Fixture domain\n 1 1 0.0 1.0 0.0\n 0.0 0.0 0.0 0.0 0.0\n 100.0 200.0\n"},
        {"GRANICA.AUX", "   0.50   3.00   1.50   3.00 0\n"},
        {"DOPUN1.AUX", "Stations\n 7.0 1.0\n"},
        {"OPASKA.AUX", " 6.5 3.5 Bay\n 1.0 8.4 Off\n"},
    };
}

int sx(double x) {
    return xview + static_cast<int>(x / (10.0 / xscreen) + 0.5);
}

// Rows count downwards and both axes share the horizontal scale: sy(1) = 417 - 43 = 374.
int sy(double y) {
    return yview + yscreen - static_cast<int>(y / (10.0 / xscreen) + 0.5);
}

int statusx(const std::string& text) {
    return xview + (xscreen - 8 * static_cast<int>(text.size())) / 2;
}

View run(const bktest::Files& files, const std::string& script,
         const std::vector<std::string>& args, bool mouse,
         const std::map<std::string, std::string>& env) {
    return viewtest::run_program("curview", files, script, args, mouse, env);
}

}  // namespace curtest
