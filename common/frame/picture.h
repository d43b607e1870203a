// The first picture stage of the viewers: the key loop over the viewer's own routines, and the
// print command that frames a page of the printer canvas.
#pragma once

#include <functional>
#include <string>

namespace frame {

// What a viewer prints: its print routine draws the picture on the cleared canvas; `afterpage`
// sends an extra item after the page (may be empty); `stripletters` keeps the status strip
// that many letter widths short of the drawing area's right edge during the command, so that
// what lies at its left stays (0: the whole strip).
struct PrintJob {
    std::function<void()> page;
    std::function<void()> afterpage;
    int stripletters = 0;
};

// Key P: the printer must report 90h, else "Printer not ready" until a key is waiting (the
// key is left for the key loop); a page of 912 dots is drawn and sent under the title.
void printscreen(const PrintJob& job);
// Sends the canvas page with `title` as its heading.
void prnsend(const std::string& title);

struct PictureStage {
    std::function<void()> fullwindow;    // user window and options at their start
    std::function<void()> screen;        // draws the stage
    std::function<void()> definewindow;  // the window dialog, in text mode
    std::function<void()> print;         // the print command
};

// Stage 0 until C: B the window dialog (with Shift the full window first), P print, Alt-I
// the colour swap; every other key is ignored. Ends in text mode.
void keyloop(const PictureStage& p);

}  // namespace frame
