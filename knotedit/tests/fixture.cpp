/*
 * Builds a run's input and its expected output from the same header lines and grid rows, starts
 * the program, and maps knots to screen pixels.
 */
#include "knotedit/tests/fixture.h"

namespace knottest {

namespace {

const char* const line1 = "  12   6  0.00000E+00  0.27500E+01  0.10000E+01";
const char* const line2 = "   1   0   0   0   0   0   0   0   0   0   0   0";

}  // namespace

std::vector<std::string> rows() {
    std::vector<std::string> g = {"000000", "022220"};
    for (int i = 3; i <= 10; ++i) g.push_back("021120");
    g.push_back("022220");
    g.push_back("000000");
    return g;
}

std::string adjust(const std::vector<std::string>& grid) {
    std::string text = std::string(line1) + "\n" + line2 + "\n";
    for (const std::string& r : grid) text += r + "\n";
    return text + "   5   4  0.10000E+01 -0.20000E+01\n";
}

std::vector<std::string> with(std::vector<std::string> grid, const std::vector<Knot>& knots) {
    // Knots count from 1: {7, 4, '4'} changes character 3 of the string at index 6.
    for (const Knot& k : knots) grid[k.i - 1][k.j - 1] = k.code;
    return grid;
}

std::string centre(const std::vector<std::string>& grid) {
    std::string text = std::string(line1) + "\r\n" + line2 + "\r\n";
    for (const std::string& r : grid) text += r + "\r\n";
    return text;
}

std::string Edit::file(const std::string& name) const {
    const auto it = result.files.find(name);
    return it == result.files.end() ? std::string() : it->second;
}

Edit run(const std::vector<std::string>& args, const std::string& script,
         const bktest::Files& files, bool mouse, const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> settings = {{"BASINKIT_DISPLAY", "headless"}};
    // Applied after the default, so a test's env can replace the headless setting.
    for (const auto& [k, v] : env) settings[k] = v;
    return {viewtest::run_program("knotedit", files, script, args, mouse, settings)};
}

int kx(int i, int nx) {
    // The divisor is knots per pixel, and 0.5 rounds to nearest: with nx = 12, knot 7 lies 232.36
    // pixels in, giving 10 + 232 = 242.
    return xview + static_cast<int>((i - 1) / ((nx - 1.0) / xscreen) + 0.5);
}

int ky(int j, int nx) {
    // J grows upwards from the bottom edge at 417, on the same scale as kx: J = 4 gives 417 - 116
    // = 301.
    return yview + yscreen - static_cast<int>((j - 1) / ((nx - 1.0) / xscreen) + 0.5);
}

}  // namespace knottest
