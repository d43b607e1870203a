// The polygon drawing CRTEZB.AUX: the title, the extent with the class count, then polygon
// records of a class, a vertex count and the vertices in grid units. Class records (class 1
// and above, four vertices) are filled squares; line records (class 0, two vertices) are
// drawn over them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "classpoly/cells.h"
#include "common/grid/outline.h"
#include "common/records/files.h"

namespace melvok {

// "  0.00  0.00  3.00  2.00 4": the extent of an nx x ny grid and the class count, (4F7.2,I2).
std::string extent_record(int32_t nx, int32_t ny, int32_t nclass);
// (2I2,10F7.2): class, vertex count, x and y of each vertex (five at most). A number too wide
// for its field is an error stop.
std::string polygon_record(int32_t cls, std::span<const Vertex> v);
// The same record appended to `out`.
void put_polygon_record(std::string& out, int32_t cls, std::span<const Vertex> v);

class Drawing {
  public:
    // Creates CRTEZB.AUX as a new file (rt::NewFile) and writes the title (A80) and the
    // extent; an existing file is an error stop and stays as it was. When the run stops on a
    // damaged overlay the records written up to then stay; a failed write removes the file.
    Drawing(std::string_view title, int32_t nx, int32_t ny, int32_t nclass);
    void polygon(int32_t cls, std::span<const Vertex> v);
    void line(Vertex a, Vertex b);
    // The line record of an edge between two knots, in grid units.
    void edge(const grid::KnotEdge& e);
    // A failed write is an error stop.
    void close();

  private:
    rt::NewFile out_;
    std::string record_;  // the record being written, one buffer for all of them
};

}  // namespace melvok
