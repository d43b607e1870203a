// The grid cursor of the browsers: the move rule onto allowed knots, the inverting ellipse
// over a saved patch of the picture, and the move that calls the viewer's panel routine.
#pragma once

#include <functional>

namespace frame {

// The move rule: a target inside the grid is taken when allowed, else only its column when
// (ti, jc) is allowed, else only its row when (ic, tj) is; otherwise nothing moves.
void movecell(int ti, int tj, int nx, int ny, int& ic, int& jc,
              const std::function<bool(int, int)>& allowed);

}  // namespace frame
