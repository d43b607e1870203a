/*
 * Chooses colours and fill patterns for the classes from two ten-entry tables and hands them to
 * the graphics layer. Both tables are thinned by the same rank test, which keeps table order, so a
 * short selection still spans the scale from end to end. Before fillstyle, colour mode needs
 * initcol for the palette and pattern mode needs initfill for the stored patterns.
 */
#include "classview/classes.h"

#include <array>

#include "common/frame/globals.h"
#include "platform/graph.h"

namespace classview {

namespace {

constexpr int table_size = 10;

struct ColourEntry {
    uint8_t value;
    // The smallest ncol at which the entry is used; ranks 0 and 1 are the two ends of the table.
    int rank;
};
// From blue through green and yellow to red.
constexpr std::array<ColourEntry, table_size> colour_table = {{
    {1, 0},
    {11, 5},
    {19, 7},
    {62, 2},
    {22, 8},
    {2, 4},
    {6, 6},
    {38, 3},
    {52, 9},
    {4, 1},
}};

struct PatternEntry {
    pc::Pattern rows;
    int rank;
};
// From empty to solid, by the number of dots set.
constexpr std::array<PatternEntry, table_size> pattern_table = {{
    {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, 0},
    {{0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x20, 0x00}, 7},
    {{0x00, 0x04, 0x00, 0x40, 0x00, 0x04, 0x00, 0x40}, 6},
    {{0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}, 5},
    {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, 2},
    {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 3},
    {{0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB}, 4},
    {{0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF}, 9},
    {{0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xDF, 0xFF}, 8},
    {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1},
}};

// The patterns that initfill selected, class c at c - 1.
std::vector<pc::Pattern> pattern;

// Ranks run from 0 to 9 without repeats, so ncol from 0 to 9 selects ncol + 1 entries. With ncol =
// 3 the colour table gives indices 0, 3, 7 and 9, the values 1, 62, 38 and 4.
template <typename Table>
std::vector<int> entries(const Table& table, int ncol) {
    std::vector<int> out;
    for (int k = 0; k < table_size; ++k)
        if (table[k].rank <= ncol) out.push_back(k);
    return out;
}

}  // namespace

std::vector<uint8_t> classcolours(int ncol) {
    std::vector<uint8_t> out;
    for (int k : entries(colour_table, ncol)) out.push_back(colour_table[k].value);
    return out;
}

std::vector<pc::Pattern> classpatterns(int ncol) {
    std::vector<pc::Pattern> out;
    for (int k : entries(pattern_table, ncol)) out.push_back(pattern_table[k].rows);
    return out;
}

void initcol(int ncol) {
    const std::vector<uint8_t> colours = classcolours(ncol);
    // Class 1 takes palette entry 1; entry 0 is left alone.
    for (size_t j = 0; j < colours.size(); ++j)
        pc::graphics().set_palette(static_cast<int>(j) + 1, colours[j]);
}

void initfill(int ncol) {
    pattern = classpatterns(ncol);
}

void fillstyle(int c) {
    pc::Graphics& g = pc::graphics();
    if (frame::COL)
        g.set_fill_style(pc::FillStyle::solid, c);
    else
        g.set_fill_pattern(pattern.at(c - 1), frame::maxcol);
}

}  // namespace classview
