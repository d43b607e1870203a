// melvas on the example basin, as the README's main command runs it: component 0 shown with
// the nine equidistant values. The drawing's layout holds line by line, the codes come in
// rising blocks with the outlines first and last, and the remaining components are handed on;
// the handed-on file, as the next component file, gives the outfall's plume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testing/runtest.h"

namespace {

// The lines of a file the program wrote, every one of them ended by CR LF.
std::vector<std::string> written_lines(const std::string& text) {
    EXPECT_EQ(text, bktest::crlf(text));
    return bktest::lines_of(text);
}

// melvas in a copy of the example's concentration road, showing the component at hand with
// the nine equidistant values.
bktest::Run example_run() {
    bktest::Run r;
    r.program = "melvas";
    r.input = "y\nn\n\n";
    r.files = bktest::source_files("examples/concentration");
    return r;
}

TEST(MelvasExample, ComponentZeroOfTheBay) {
    const bktest::Run r = example_run();
    const auto res = bktest::run(r);
    ASSERT_EQ(res.status, 0) << res.err;

    const auto crtez = written_lines(res.files.at("CRTEZ.AUX"));
    ASSERT_GT(crtez.size(), 2u);
    EXPECT_EQ(crtez[0].size(), 80u);
    EXPECT_EQ(crtez[1], "   0.00   0.00  39.00  29.00");
    // Blocks of code 0 (domain), 1..9 rising, 0 (the excluded points of the pier).
    std::vector<int> blocks;
    for (size_t k = 2; k < crtez.size(); ++k) {
        ASSERT_EQ(crtez[k].size(), 30u) << k;
        const int code = std::stoi(crtez[k].substr(28));
        if (blocks.empty() || blocks.back() != code) blocks.push_back(code);
    }
    EXPECT_EQ(blocks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));

    EXPECT_EQ(written_lines(res.files.at("POINT.AUX")).size(), 9u);
    // Labelled isolines in rising order, 23 characters each.
    int last = 0;
    for (const std::string& l : written_lines(res.files.at("DOPUN2.AUX"))) {
        EXPECT_EQ(l.size(), 23u);
        EXPECT_GT(std::stoi(l.substr(0, 3)), last);
        last = std::stoi(l.substr(0, 3));
    }
    // Blocks 2 to 4 of REZUL0.AUX (241 lines each), 60 columns wide.
    const auto rezul0 = written_lines(r.files.at("REZUL0.AUX"));
    const auto rezul1 = written_lines(res.files.at("REZUL1.AUX"));
    ASSERT_EQ(rezul1.size(), rezul0.size() - 241);
    for (size_t k = 0; k < rezul1.size(); ++k) {
        EXPECT_EQ(rezul1[k].size(), 60u);
        EXPECT_EQ(rezul1[k].substr(0, rezul0[241 + k].size()), rezul0[241 + k]);
    }
    EXPECT_TRUE(res.files.count("IZVOZ.AUX"));
}

TEST(MelvasExample, TheHandedOnComponentsGiveTheOutfallsPlumeNext) {
    bktest::Run r = example_run();
    const auto first = bktest::run(r);
    ASSERT_EQ(first.status, 0) << first.err;

    r.files = first.files;
    r.files["REZUL0.AUX"] = first.files.at("REZUL1.AUX");
    for (const char* name : {"REZUL1.AUX", "CRTEZ.AUX", "DOPUN2.AUX"}) r.files.erase(name);
    const auto res = bktest::run(r);
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_NE(res.out.find("The component  1 of the total field is illustrated."),
              std::string::npos);

    // Every isoline a ring round the outfall (knot 6, 12: x 5, y 11), each inside the one
    // before: the nearest point of isoline k lies farther out than the farthest of k + 1.
    std::vector<float> nearest(10, 1e9f), farthest(10, 0.0f);
    const auto crtez = written_lines(res.files.at("CRTEZ.AUX"));
    for (size_t k = 2; k < crtez.size(); ++k) {
        std::istringstream in(crtez[k]);
        float x1, y1, x2, y2;
        int code;
        ASSERT_TRUE(in >> x1 >> y1 >> x2 >> y2 >> code) << crtez[k];
        if (code == 0) continue;
        for (const float d : {std::hypot(x1 - 5, y1 - 11), std::hypot(x2 - 5, y2 - 11)}) {
            nearest[code] = std::min(nearest[code], d);
            farthest[code] = std::max(farthest[code], d);
        }
    }
    for (int code = 1; code <= 8; ++code)
        EXPECT_GT(nearest[code], farthest[code + 1]) << "isoline " << code;
    EXPECT_GT(farthest[9], 0.0f);
    EXPECT_LT(farthest[1], 15.0f);
}

}  // namespace
