// melvas on the example basin, as the README's main command runs it: component 0 shown with
// the nine equidistant values. The drawing's layout holds line by line, the codes come in
// rising blocks with the outlines first and last, and the remaining components are handed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/runtest.h"

namespace {

// The lines of a file the program wrote, every one of them ended by CR LF.
std::vector<std::string> written_lines(const std::string& text) {
    EXPECT_EQ(text, bktest::crlf(text));
    return bktest::lines_of(text);
}

TEST(MelvasExample, ComponentZeroOfTheBay) {
    bktest::Run r;
    r.program = "melvas";
    r.input = "y\nn\n\n";
    r.files = bktest::source_files("examples/concentration");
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

}  // namespace
