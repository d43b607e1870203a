/*
 * Collects up to nine isoline values, scanning each line by itself because one scan over the whole
 * source would pass line ends to reach the next number.
 */
#include "common/viewfiles/isovalues.h"

#include "common/viewfiles/scan.h"

namespace viewfiles {

std::vector<double> read_isovalues(pc::LineSource& src) {
    std::vector<double> out;
    while (out.size() < max_isovalues) {
        const auto line = src.next();
        if (!line) break;
        auto one = pc::InFile::from_text(src.name(), *line);
        Scan s(*one);
        if (const auto v = s.real()) out.push_back(*v);
    }
    return out;
}

}  // namespace viewfiles
