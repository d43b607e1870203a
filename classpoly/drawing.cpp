/*
 * Formats the title, extent and vertex records of a drawing and writes them line by line to one
 * new file. Squares, lines and grid edges all go through polygon() to put_polygon_record(), so the
 * vertex limit and the checked format apply to each. The constructor writes both header lines, so
 * shapes can only follow them.
 */
#include "classpoly/drawing.h"

#include <stdexcept>

#include "common/records/format.h"

namespace melvok {
namespace {

constexpr const char* file_name = "CRTEZB.AUX";

std::string one_record(std::string_view fmt, std::span<const rt::Item> items) {
    return rt::format_checked(fmt, items, file_name).lines.at(0);
}

}  // namespace

std::string extent_record(int32_t nx, int32_t ny, int32_t nclass) {
    // Coordinates start at 0, so 4 x 3 knots reach 3.00 and 2.00.
    const rt::Item items[] = {0.0f, 0.0f, static_cast<float>(nx - 1), static_cast<float>(ny - 1),
                              nclass};
    return one_record("(4F7.2,I2)", items);
}

void put_polygon_record(std::string& out, int32_t cls, std::span<const Vertex> v) {
    // A record holds five vertices.
    constexpr size_t max_vertices = 5;
    if (v.size() > max_vertices) throw std::logic_error("a polygon of more than five vertices");
    // Unused vertex slots stay behind n: a line of two vertices passes 6 of the 12 items.
    rt::Item items[2 + 2 * max_vertices] = {cls, static_cast<int32_t>(v.size())};
    size_t n = 2;
    for (const Vertex& p : v) {
        items[n++] = p.x;
        items[n++] = p.y;
    }
    // Parsed once: a drawing has a record per class square.
    static const rt::Format polygon("(2I2,10F7.2)");
    polygon.append_checked(out, std::span(items, n), file_name);
}

std::string polygon_record(int32_t cls, std::span<const Vertex> v) {
    std::string r;
    put_polygon_record(r, cls, v);
    return r;
}

Drawing::Drawing(std::string_view title, int32_t nx, int32_t ny, int32_t nclass) : out_(file_name) {
    out_.line(rt::fmt_A(title, 80));
    out_.line(extent_record(nx, ny, nclass));
}

void Drawing::polygon(int32_t cls, std::span<const Vertex> v) {
    // The record is appended, so without this the previous one would stay in front.
    record_.clear();
    put_polygon_record(record_, cls, v);
    out_.line(record_);
}

void Drawing::line(Vertex a, Vertex b) {
    const Vertex v[] = {a, b};
    polygon(0, v);
}

void Drawing::edge(const grid::KnotEdge& e) {
    line({static_cast<float>(e.i1 - 1), static_cast<float>(e.j1 - 1)},
         {static_cast<float>(e.i2 - 1), static_cast<float>(e.j2 - 1)});
}

void Drawing::close() {
    out_.close();
}

}  // namespace melvok
