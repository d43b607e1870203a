// The viewer's start: its messages, the command-line switches, the drawing's head and the
// optional files, the full window of the picture and the screen of a stage.
#pragma once

#include <string_view>

#include "common/frame/msgbox.h"

namespace curview {

// Adds the viewer's own texts to the message box's table.
void messages();

// One command-line argument: "-" and one of 1, 2, 3, g, s (letters in either case) clears its
// flag; anything else is the fatal "Invalid program parameter.".
void parameter(std::string_view arg);
// Whether `arg` is a switch, and the flag it clears.
bool* switchflag(std::string_view arg);

// The drawing's title, extent (fitted to the drawing area) and scale values, and which
// optional files and stages there are. A missing drawing file, and one whose head lacks an
// extent with width or the two scale values, is a fatal error naming it.
void inputaux();

// The user window of the fitted extent and the picture options at their start.
void fullwindow();
// The screen of the current stage: frame, title, options box and the stage's picture.
void screen();

// The fatal error for a file whose contents the viewer cannot use.
using frame::baddata;

}  // namespace curview
