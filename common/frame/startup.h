// Start-up and end of a graphic program: card detection, the screen metrics, the start-up
// pattern every program runs, the exit routine, and the two screen routines of the picture
// stages (colour swap and status line) with the frame and title of a stage's screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace frame {

// CARD, graphmode, RESOL and COL (COL off on EGA and VGA when MONO.GPH exists).
void detectcard();
// Enters graphics and takes the metrics; 0, or the graphics library's error code (and then
// nothing else changes).
int setgraphics();

// The exit routine: graphics closed, the whole text screen in the saved attribute, cleared.
void myexit();

// The start-up of a graphic program with its right room of R letter widths: exit routine,
// detection, text attribute, metrics and layout, back to text mode. When graphics cannot
// start, `graphfail` reports the library's text (by default the message box error e1
// "Initgraph error: %s.") and the program ends with exit code 255.
void init(int R, const std::function<void(const std::string&)>& graphfail);
void init(int R);

// Alt-I: swaps background and drawing colour, on EGA and VGA only.
void switchcolors();

// A message in the status strip, centred between xdown and the drawing area's right edge; a
// leading "^" draws it inverted. With `clr`, waits until a key is waiting (the key is left for
// the caller) and clears the strip. An empty message clears it.
void statusline(std::string_view msg, bool clr);

// The screen of a picture stage up to the picture: graphics entered again, the frame one
// pixel outside the drawing area, the title centred above it, the options box.
void stagescreen(std::string_view optionstext);
// The picture's viewport and scale: the drawing area, dx and dy of the user window.
void pictureview();

}  // namespace frame
