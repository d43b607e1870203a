// The viewers' inputs that must open: the drawing, and the files the start found (the
// browser's grid and field, a border or point file its flag says is there).
#pragma once

#include <memory>
#include <string_view>

#include "platform/dosfile.h"

namespace frame {

// Opens `name`; when it cannot be opened (gone, no permission, a directory or a FIFO in
// its place) the fatal e3 names it in capitals, from a picture stage after leaving graphics.
std::unique_ptr<pc::InFile> openrequired(std::string_view name);

}  // namespace frame
