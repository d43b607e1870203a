#include "knotedit/eddy.h"

#include "common/frame/globals.h"
#include "knotedit/picture.h"
#include "knotedit/state.h"
#include "platform/graph.h"
#include "platform/keyboard.h"

namespace knotedit {

namespace {

// The cursor stands on water and on marked knots.
bool eddyknot(int c) {
    return c == 1 || c == 4;
}

// A move by the move rule, and the pen on the knot the cursor lands on (also when it stays).
void paintmove(int ti, int tj, int pen) {
    erasecross();
    moveknot(ti, tj, eddyknot);
    setknot(pen);
    showcursor();
}

}  // namespace

void eddyedit() {
    int pen = 0;
    starttracking();
    for (;;) {
        while (frame::mouseflag && !pc::key_waiting()) {
            const MousePoll m = pollmouse();
            if (m.moved) paintmove(m.ti, m.tj, pen);
        }
        const pc::Key k = pc::read_key();
        if (k.ch == 0) {
            int ti, tj;
            if (movecursor(k.scan, ti, tj)) paintmove(ti, tj, pen);
            continue;
        }
        const int c = k.ch & ~0x20;
        if (c == 'Q') return;
        if (c == 'C' || c == 'M') {
            erasecross();
            pen = c == 'M';
            setknot(pen);
            showcursor();
        }
    }
}

void setknot(int pen) {
    using frame::dx;
    using frame::dy;
    const int i = frame::icell, j = frame::jcell;
    code(i, j) = pen ? 4 : 1;
    pc::Graphics& g = pc::graphics();
    g.set_fill_style(pc::FillStyle::solid, pen ? boundcol : watercol);
    // The square halfway to the neighbouring knots, half a pixel smaller on each side.
    const int left = pc::pixel_of(((i - 0.5) + dx / 2) / dx + 0.5);
    const int right = pc::pixel_of(((i + 0.5) - dx / 2) / dx + 0.5);
    const int bottom = frame::yscreen - pc::pixel_of(((j - 0.5) + dy / 2) / dy + 0.5);
    const int top = frame::yscreen - pc::pixel_of(((j + 0.5) - dy / 2) / dy + 0.5);
    g.bar(left, top, right, bottom);
}

}  // namespace knotedit
