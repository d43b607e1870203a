// The overlay drawing CRTEZV.AUX, a segment drawing: the segments other than code 0 become
// line records behind the outlines.
#pragma once

#include <functional>

#include "classpoly/cells.h"
#include "platform/dosfile.h"

namespace melvok {

struct Segment {
    int k;  // the number of the segment in the file, from 1, code-0 segments counted
    Vertex a, b;
};

// Passes over the title and extent lines, then reads at most 10000 segments (4F7.2,I2) up
// to the end of the file and hands on those whose code is not 0. A file shorter than its two
// header lines or an unreadable segment is an error stop.
void read_overlay(pc::InFile& src, const std::function<void(const Segment&)>& draw);

}  // namespace melvok
