// The knot editor's screen: the grid picture with its legend and position boxes, the knot
// cursor (a cross over a saved box), the cursor keys, the mouse tracking and the move rule that
// both modes use.
#pragma once

#include <functional>

namespace knotedit {

// Scales, graphics mode, frame, legend box and grid picture.
void screen();
// Boundary lines, start knot with its position box, water fill, cursor.
void drawgrid();
// The cursor knot's grid coordinates in the position box.
void showposition();
// The cursor's pixel from its knot; the mouse put there; the cross and the position drawn.
void showcursor();
// The cross over (xcur, ycur), with what lies under it saved; and that put back.
void drawcross();
void erasecross();

// The target of a cursor key's scan code from the cursor knot; false for any other code.
bool movecursor(int scan, int& ti, int& tj);
// The move rule toward (ti, tj) over the knots whose code is `allowed`.
void moveknot(int ti, int tj, const std::function<bool(int)>& allowed);

// Mouse tracking: at the start of a mode's loop the mouse is put on the cursor; each poll then
// gives the buttons and, when it moved, the target one knot per pixel (upwards for a move up
// the screen).
void starttracking();
struct MousePoll {
    bool moved;
    int ti, tj;
    int buttons;  // bit 0 left, bit 1 right
};
MousePoll pollmouse();

}  // namespace knotedit
