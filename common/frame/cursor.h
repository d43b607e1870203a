// The grid cursor of the browsers: the move rule onto allowed knots, the inverting ellipse
// over a saved patch of the picture, and the move that calls the viewer's panel routine.
#pragma once

#include <functional>

namespace frame {

// The move rule: a target inside the grid is taken when allowed, else only its column when
// (ti, jc) is allowed, else only its row when (ic, tj) is; otherwise nothing moves.
void movecell(int ti, int tj, int nx, int ny, int& ic, int& jc,
              const std::function<bool(int, int)>& allowed);

// The start knot of a browser or the knot editor: from the centre knot (nx/2, ny/2) along the
// edges of squares of growing size about it, clipped at the grid's edges, the first knot that
// passes `allowed`. False when the squares have covered the grid without finding one.
bool startknot(int nx, int ny, const std::function<bool(int, int)>& allowed, int& i, int& j);

// Whether knot (i, j) of the water mask is water, where the browsers' cursor may stand.
bool iswater(int i, int j);

// The step (in i to the right, in j upwards) of a cursor key's scan code: Home, Up, PgUp,
// Left, Right, End, Down, PgDn. False for any other code.
bool cursorstep(int scan, int& di, int& dj);

// Saves the box under the cursor at (xcur, ycur) into savebuf and draws the cursor: the
// picture inverted inside an ellipse of half axes 5 and hcur, and a circle of radius 5.
void drawcursor();
// Puts the saved box back, which takes the cursor away.
void erasecursor();

// Moves the cursor toward knot (i, j) of the water mask by the move rule, draws it there
// (with a mouse, the mouse is put on it) and calls the viewer's panel routine, in every case.
void gotocell(int i, int j, const std::function<void()>& showvalues);

// With a mouse: hides it, puts it on the cursor's place and takes its position as the last
// one, so that the browser's first poll sees no motion.
void mousefromcursor();

// The browsers' loop, from a cursor drawn by gotocell until C: mouse motion moves the cursor
// by one knot per pixel (i with x, j against y), the cursor keys by one knot, Alt-I swaps the
// colours; every other key is ignored.
void browse(const std::function<void()>& showvalues);

// A browser stage without a cursor: waits for C; Alt-I still swaps the colours.
void waitforc();

}  // namespace frame
