#include "common/frame/cursor.h"

namespace frame {

void movecell(int ti, int tj, int nx, int ny, int& ic, int& jc,
              const std::function<bool(int, int)>& allowed) {
    if (ti < 0 || ti >= nx || tj < 0 || tj >= ny) return;
    if (allowed(ti, tj)) {
        ic = ti;
        jc = tj;
    } else if (allowed(ti, jc)) {
        ic = ti;
    } else if (allowed(ic, tj)) {
        jc = tj;
    }
}

}  // namespace frame
