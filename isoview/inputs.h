// The viewer's start: its messages, the command-line switches, the drawing's head and the
// optional files, the full window of the picture and the screen of a stage.
#pragma once

#include <string_view>

#include "common/frame/msgbox.h"

namespace isoview {

// Adds the viewer's own texts to the message box's table.
void messages();

// One command-line argument: "-" and one of 1, 2, g, p, s (letters in either case) clears its
// flag; anything else is the fatal "Invalid program parameter.".
void parameter(std::string_view arg);
// Whether `arg` is a switch, and the flag it clears.
bool* switchflag(std::string_view arg);

// The drawing's title and extent (fitted to the drawing area), the legend title, and which
// optional files and browser files there are. A missing drawing file, and one without an
// extent that has width, is a fatal error naming it.
void inputaux();

// The user window of the fitted extent and the picture options at their start.
void fullwindow();
// The screen of the current stage: frame, title, options box (with the legend in stage 1) and
// the picture.
void screen();

// A fatal message of the box (an error code and its argument): the program ends with 255.
using frame::fatal;
// The fatal error for a file whose contents the viewer cannot use.
using frame::baddata;

}  // namespace isoview
