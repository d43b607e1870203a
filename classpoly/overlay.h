// The overlay: the segments of CRTEZV.AUX other than code 0, copied as line records behind
// the outlines.
#pragma once

#include "classpoly/drawing.h"
#include "classpoly/progress.h"
#include "platform/dosfile.h"

namespace melvok {

// Passes over the title and extent lines, then reads at most 10000 segments (4F7.2,I2) up
// to the end of the file. Every tenth segment read that is drawn moves the progress line.
// An unreadable segment is an error stop.
void copy_overlay(pc::InFile& src, Drawing& out, Progress& progress);

}  // namespace melvok
