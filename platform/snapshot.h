// Snapshots of the PC's screen: the screen as shown (the graphics framebuffer, or the text
// screen drawn in its font) as an indexed PNG, and the text cells as text, written into the
// directory named by BASINKIT_SNAPSHOTS. The headless host takes them at the marks of its
// input script; a program or test may take one itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics.h"

namespace pc {

// Writes <dir>/<name>.png, <name>.txt (the characters) and <name>.attr (the attributes). False
// when a file could not be written. Without BASINKIT_SNAPSHOTS nothing is written (true).
bool snapshot(std::string_view name);

// An indexed PNG of a framebuffer (palette of 16 entries), byte for byte the same for the same
// pixels. False when the file could not be written.
bool write_png(const std::string& path, const Framebuffer& fb);
// Reads an indexed PNG written by write_png (tests).
bool read_png(const std::string& path, Framebuffer& fb);

}  // namespace pc
