// The storage estimates in 32-bit reals: the reduction factors and the proposals they make.
#include "curcheck/storage.h"

#include <gtest/gtest.h>

#include "common/records/errstop.h"
#include "curcheck/coarser.h"
#include "curcheck/tests/knotgrid.h"

namespace curcheck {
namespace {

TEST(Storage, ReductionsAndProposals) {
    struct Case {
        const char* what;
        std::optional<float> s;
        float want_s;  // 0: no reduction
        int32_t nx, ny, want_nx, want_ny;
    };
    const Case cases[] = {
        {"1600 knots", knot_reduction(1600), 0.9682458f, 60, 70, 58, 67},
        {"1500 knots", knot_reduction(1500), 0, 60, 70, 60, 70},
        {"storage 230000", current_storage_reduction(230000.0f), 0.7937f, 60, 70, 47, 55},
        {"storage 115000", current_storage_reduction(115000.0f), 0, 60, 70, 60, 70},
        {"band 101 x 1000", concentration_storage_reduction(101, 1000), 0.99669f, 60, 70, 59, 69},
        {"band 100 x 1000", concentration_storage_reduction(100, 1000), 0, 60, 70, 60, 70},
        {"no concentration knots", concentration_storage_reduction(1, 0), 0, 60, 70, 60, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid::set_block(c.nx, c.ny);
        Proposal p;
        ASSERT_EQ(c.s.has_value(), c.want_s != 0);
        if (c.s) {
            EXPECT_NEAR(*c.s, c.want_s, 1e-4);
            p.reduce(*c.s);
        }
        EXPECT_EQ(p.nxnew, c.want_nx);
        EXPECT_EQ(p.nynew, c.want_ny);
        EXPECT_EQ(p.smaller(), c.want_s != 0);
    }
}

TEST(Storage, SmallestProposalStays) {
    grid::set_block(60, 70);
    Proposal p;
    p.reduce(*current_storage_reduction(230000.0f));
    p.reduce(*knot_reduction(1600));
    EXPECT_EQ(p.nxnew, 47);
    EXPECT_EQ(p.nynew, 55);
}

TEST(CoarserDomain, Proportions) {
    grid::set_block(60, 60);
    Proposal p;
    p.reduce(*knot_reduction(1600));  // 58 x 58
    struct Case {
        float d1, d2;
        int32_t nx, ny;
    } const cases[] = {
        {1, 1, 58, 58},   // r = 1.0: the second branch, NX from the proposal
        {1, 2, 58, 116},  // r = 2: NY enlarged
        {2, 1, 116, 58},  // r = 0.5: NX enlarged
        {3, 2, 87, 58},   // 58 / 0.6667 = 87.0 rounds to 87
        {8, 1, 464, 58},
    };
    for (const auto& c : cases) {
        const GridSize g = proportioned(p, c.d1, c.d2);
        EXPECT_EQ(g.nx, c.nx) << c.d1 << ":" << c.d2;
        EXPECT_EQ(g.ny, c.ny) << c.d1 << ":" << c.d2;
    }
    // No ratio, or a side beyond the 4 columns of NOVI.AUX: an error stop.
    for (auto [d1, d2] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}, {-1.0f, 1.0f}, {1.0f, 1e30f}})
        EXPECT_THROW(proportioned(p, d1, d2), rt::ErrorStop) << d1 << ":" << d2;
}

}  // namespace
}  // namespace curcheck
