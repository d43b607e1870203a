// The outlines drawn with the isolines and the class polygons: the domain outline (the
// water-to-water edges of the cells that are partly land) and the excluded-point outline (the
// edges that join two neighbouring excluded knots). Edges are given as knot pairs in grid
// coordinates; each program writes them in its own record (grid units x = I - 1, y = J - 1 in
// the drawing files, the knots themselves in the plot outline file).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace grid {

struct KnotEdge {
    int32_t i1, j1, i2, j2;
    bool operator==(const KnotEdge&) const = default;
};

// Cells (I,J) with I = 1..NX-1 outer and J = 1..NY-1 inner (the grid block's NX and NY) that
// have two or three water corners give each edge whose ends are both water, in the order
// (I,J)-(I,J+1), (I+1,J)-(I+1,J+1), (I,J)-(I+1,J), (I,J+1)-(I+1,J+1). An edge shared by two
// such cells comes twice. `plane` holds one value per knot in GRIDINDEX numbering, 0 for land.
std::vector<KnotEdge> domain_outline(std::span<const int32_t> plane);

// For knots (I,J), I = 1..NX-1 outer and J = 1..NY-1 inner: the edge (I,J)-(I+1,J) when both
// knots hold `mark`, then (I,J)-(I,J+1) when both do. Pairs along the last row (J = NY) and
// the last column (I = NX) are not examined.
std::vector<KnotEdge> excluded_outline(std::span<const int32_t> plane, int32_t mark);

}  // namespace grid
