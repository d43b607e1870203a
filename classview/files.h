// The class picture's polygon drawing: title, extent and the polygon records of the
// concentration classes and lines.
#pragma once

#include <string>
#include <vector>

#include "common/viewfiles/viewfiles.h"
#include "platform/dosfile.h"

namespace classview {

// A polygon record: class 0 is a line or an open outline, class 1 and above a filled area.
struct Polygon {
    long cls;
    std::vector<viewfiles::Position> vertices;
};

// The polygon drawing: line 1 trimmed as the title (at most 80 characters of it), the third
// and fourth number from line 2 on as the top-right corner of the extent (0 while they cannot
// be read), then the records of line 3 on: class, vertex count and the vertices, in free
// format. The records end at the end of the file or at the first one that does not scan in
// full; a record of fewer than two vertices is passed over. A vertex count outside
// 0..max_vertices makes the drawing `damaged`.
struct Drawing {
    std::string title;
    double maxx = 0, maxy = 0;
    std::vector<Polygon> polygons;
    bool damaged = false;
};
constexpr long max_vertices = 32767;
Drawing read_drawing(pc::InFile& f);

}  // namespace classview
