// The example basin's concentration files read with the project's own readers, and the two
// kinds of reader agreeing on its numbers.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/grid/concfiles.h"
#include "common/records/listread.h"

#ifndef BASINKIT_SOURCE_DIR
#error "BASINKIT_SOURCE_DIR names the source tree"
#endif

namespace {

namespace fs = std::filesystem;

// Exchange files are opened in the working directory, so each test moves into one road's folder.
class ExampleRoad : public ::testing::Test {
  protected:
    void enter(const char* road) {
        old_ = fs::current_path();
        fs::current_path(fs::path(BASINKIT_SOURCE_DIR) / "examples" / road);
    }
    void TearDown() override {
        if (!old_.empty()) fs::current_path(old_);
    }
    static std::unique_ptr<pc::InFile> open(const char* name) {
        auto f = pc::InFile::open(name);
        if (!f) ADD_FAILURE() << "cannot open " << name;
        return f;
    }
    fs::path old_;
};

TEST_F(ExampleRoad, ConcentrationFilesReadWhole) {
    enter("concentration");
    auto izvor = open("IZVOR.AUX");
    ASSERT_TRUE(izvor);
    conc::GridHead g = conc::read_grid_head(*izvor);
    EXPECT_EQ(g.nx, 40);
    EXPECT_EQ(g.ny, 30);
    std::vector<int32_t> codes = conc::read_knot_codes(*izvor, g.nx, g.ny);
    EXPECT_TRUE(izvor->at_end());
    auto code = [&](int32_t i, int32_t j) { return codes[(i - 1) * g.ny + j - 1]; };

    auto tezine = open("TEZINE.AUX");
    ASSERT_TRUE(tezine);
    conc::Weights w = conc::read_weights(*tezine);
    ASSERT_EQ(w.nq, 3);
    EXPECT_EQ(w.w.back(), 0.0f);  // the last component is trivial

    // The component file: component 0, then 1..NQ; each block read in fixed columns and
    // again in free format, as the isoline viewer reads it, with the same values.
    auto rezul0 = open("REZUL0.AUX");
    auto free0 = open("REZUL0.AUX");
    ASSERT_TRUE(rezul0 && free0);
    const std::string all_values(static_cast<size_t>(g.nx * g.ny), 'r');
    for (int32_t k = 0; k <= w.nq; ++k) {
        conc::FieldHeader h = conc::read_field_header(*rezul0, true);
        EXPECT_EQ(h.kcomp, k);
        std::vector<float> c = conc::read_field_rows(*rezul0, g.nx, g.ny);
        std::vector<rt::Item> head = rt::read_list(*free0, "rrri");
        EXPECT_EQ(std::get<int32_t>(head[3]), k);
        std::vector<rt::Item> free_c = rt::read_list(*free0, all_values);
        for (size_t n = 0; n < c.size(); ++n) {
            ASSERT_EQ(c[n], std::get<float>(free_c[n])) << "block " << k << " value " << n;
            if (codes[n] != 0) {
                EXPECT_GE(c[n], h.cmin);
                EXPECT_LE(c[n], h.cmax);
            }
        }
    }
    EXPECT_TRUE(rezul0->at_end());

    auto rezul = open("REZUL.AUX");
    ASSERT_TRUE(rezul);
    conc::FieldHeader total = conc::read_field_header(*rezul, false);
    EXPECT_LT(total.cmin, total.cmax);
    EXPECT_EQ(conc::read_field_rows(*rezul, g.nx, g.ny).size(), codes.size());
    EXPECT_TRUE(rezul->at_end());

    auto opier = open("OPIER.AUX");
    ASSERT_TRUE(opier);
    std::vector<conc::Point> excluded = conc::read_excluded(*opier, 1000, g.nx, g.ny);
    EXPECT_EQ(excluded.size(), 4u);
    for (const conc::Point& p : excluded) EXPECT_EQ(code(p.i, p.j), 1) << p.i << " " << p.j;

    auto legend = open("LEGEND.AUX");
    ASSERT_TRUE(legend);
    std::vector<std::string> lines = conc::read_legend(*legend, 3, 78);
    EXPECT_EQ(lines[0].substr(0, 20), "tracer conc. (ppb): ");

    auto indcol = open("INDCOL.DAT");
    ASSERT_TRUE(indcol);
    conc::Colours col = conc::read_colours(*indcol);
    EXPECT_EQ(col.ibk, 1);
    EXPECT_EQ(col.itx, 14);
}

TEST_F(ExampleRoad, CurrentRoadGridFilesMatchTheConcentrationGrid) {
    enter("current");
    auto izvor = open("IZVOR.AUX");
    ASSERT_TRUE(izvor);
    conc::GridHead g = conc::read_grid_head(*izvor);
    std::vector<int32_t> codes = conc::read_knot_codes(*izvor, g.nx, g.ny);

    // The boundary-concentration input's grid mask: the same grid.
    auto zaton = open("ZATON.AUX");
    ASSERT_TRUE(zaton);
    std::vector<rt::Item> head = rt::read_list(*zaton, "iir");
    ASSERT_EQ(std::get<int32_t>(head[0]), g.nx);
    ASSERT_EQ(std::get<int32_t>(head[1]), g.ny);
    EXPECT_EQ(conc::read_knot_codes(*zaton, g.nx, g.ny), codes);

    auto indcol = open("INDCOL.DAT");
    ASSERT_TRUE(indcol);
    EXPECT_EQ(conc::read_colours(*indcol).itx, 14);
}

}  // namespace
