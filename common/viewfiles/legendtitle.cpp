/*
 * Fits one line of text to a fixed legend width, by cutting it or by putting blanks before it.
 */
#include "common/viewfiles/legendtitle.h"

namespace viewfiles {

namespace {

constexpr size_t legend_width = 20;

}  // namespace

std::string legend_title(const std::string& line) {
    if (line.size() >= legend_width - 1) return line.substr(0, legend_width);
    // The return above keeps this unsigned difference from wrapping; "ppb" gets (20 - 3) / 2 = 8
    // blanks.
    return std::string((legend_width - line.size()) / 2, ' ') + line;
}

std::optional<std::string> read_legend_title(pc::LineSource& src) {
    const auto line = src.next();
    if (!line) return std::nullopt;
    return legend_title(*line);
}

}  // namespace viewfiles
