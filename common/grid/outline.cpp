/*
 * Collects outline edges by walking the cells of a plane whose size comes from the shared grid
 * block, so NX and NY must match the plane before either function runs.
 */
#include "common/grid/outline.h"

#include "common/grid/grid.h"

namespace grid {
namespace {

int32_t at(std::span<const int32_t> plane, int32_t i, int32_t j) {
    // GRIDINDEX counts from 1 and the span from 0.
    return plane[static_cast<size_t>(GRIDINDEX(i, j) - 1)];
}

}  // namespace

std::vector<KnotEdge> domain_outline(std::span<const int32_t> plane) {
    std::vector<KnotEdge> edges;
    for (int32_t i = 1; i <= NX - 1; ++i) {
        for (int32_t j = 1; j <= NY - 1; ++j) {
            const bool w1 = at(plane, i, j) != 0, w2 = at(plane, i + 1, j) != 0,
                       w3 = at(plane, i + 1, j + 1) != 0, w4 = at(plane, i, j + 1) != 0;
            const int water = w1 + w2 + w3 + w4;
            // Four water corners are interior and fewer than two have no water edge. Two diagonal
            // corners pass here but match none of the four tests below, so they add nothing.
            if (water != 2 && water != 3) continue;
            if (w1 && w4) edges.push_back({i, j, i, j + 1});
            if (w2 && w3) edges.push_back({i + 1, j, i + 1, j + 1});
            if (w1 && w2) edges.push_back({i, j, i + 1, j});
            if (w4 && w3) edges.push_back({i, j + 1, i + 1, j + 1});
        }
    }
    return edges;
}

std::vector<KnotEdge> excluded_outline(std::span<const int32_t> plane, int32_t mark) {
    std::vector<KnotEdge> edges;
    for (int32_t i = 1; i <= NX - 1; ++i) {
        for (int32_t j = 1; j <= NY - 1; ++j) {
            if (at(plane, i, j) != mark) continue;
            if (at(plane, i + 1, j) == mark) edges.push_back({i, j, i + 1, j});
            if (at(plane, i, j + 1) == mark) edges.push_back({i, j, i, j + 1});
        }
    }
    return edges;
}

}  // namespace grid
