// Isolines traced over the grid triangles, shared by the isoline program and the plot program.
// Each cell (I,J) whose four corners are water is split by its diagonal (I+1,J)-(I,J+1) into
// two triangles; where the isoline value lies in a triangle's range, the piece of isoline
// inside it becomes one segment (two accepted points) or three (three accepted points).
// Excluded corners first take substitute values from the normal corners of the same cell.
//
// The two programs differ only in the rules below: the isoline program traces with
// `isoline_rules`, the plot program with `plot_rules` (v equal to a triangle's maximum is
// traced, and a diagonal with both ends at v is no flat edge). Everything else a program adds
// (its progress text, segment counts and cell marks, its record layout, how many isolines) is
// its own and lives in its TraceSink.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace grid {

struct TraceRules {
    bool max_included;   // min <= v <= max instead of min <= v < max
    bool flat_diagonal;  // b1 = b2 = v makes the diagonal a flat edge
};
inline constexpr TraceRules isoline_rules{false, true};
inline constexpr TraceRules plot_rules{true, false};

struct TracePoint {
    float x, y;
    bool operator==(const TracePoint&) const = default;
};
struct TraceSegment {
    TracePoint a, b;
    bool operator==(const TraceSegment&) const = default;
};

// The segments of one triangle in grid units: none, one (A1 -> A2) or three (A1 -> A2,
// A2 -> A3, A3 -> A1).
struct TriangleSegments {
    std::array<TraceSegment, 3> s;
    int n = 0;
    std::span<const TraceSegment> segments() const { return {s.data(), static_cast<size_t>(n)}; }
};

// Triangle 1 (origin (I,J)) or 2 (origin (I+1,J+1)) of cell (I,J), with a = C(origin),
// b1 = C(I,J+1), b2 = C(I+1,J), traced at v.
TriangleSegments trace_triangle(int triangle, int32_t i, int32_t j, float a, float b1, float b2,
                                float v, const TraceRules& rules);

// The corner values of a cell, 1 = (I,J), 2 = (I+1,J), 3 = (I+1,J+1), 4 = (I,J+1) at indices
// 0..3, get substitutes at the excluded corners (plane-2 value -1; normal corners +1). False
// when all four are excluded and the cell gives nothing.
bool substitute_excluded(std::array<float, 4>& c, const std::array<int32_t, 4>& plane2);

class TraceSink {
  public:
    virtual ~TraceSink() = default;
    // Before the cells of row I.
    virtual void row(int32_t i) { (void)i; }
    // A triangle of cell (I,J) that gave segments (n >= 1), triangle 1 before triangle 2.
    virtual void triangle(int32_t i, int32_t j, const TriangleSegments& t) = 0;
};

// The cells of one field made ready for tracing any number of isolines: `field` holds the
// knot values in plane-1 numbering and receives the substitutes at excluded knots here;
// `work` is the two-plane knot array: plane 1 zero for land (any other value is water), plane
// 2 1 for a normal and -1 for an excluded water knot. Neither is looked at again by trace(),
// so the sink may mark plane 1 of water knots while it traces.
class TraceField {
  public:
    TraceField(std::span<float> field, std::span<const int32_t> work);

    // One isoline at v over all cells, rows I = 1..NX-1 outer and J = 1..NY-1 inner (the grid
    // block's NX and NY).
    void trace(float v, const TraceRules& rules, TraceSink& sink) const;

  private:
    int32_t rows_ = 0, cols_ = 0;
    // Per cell, row by row: the corner values after the substitutes, 1 = (I,J), 2 = (I+1,J),
    // 3 = (I+1,J+1), 4 = (I,J+1), and the range over both triangles (empty for a cell that
    // gives nothing).
    std::vector<float> c1_, c2_, c3_, c4_, lo_, hi_;
    std::vector<float> row_lo_, row_hi_;  // each row's range
};

}  // namespace grid
