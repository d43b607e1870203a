/*
 * Stacks the isoline values in rows that end just above ydown, so the height of the legend grows
 * upwards with their number, and sets the title above the first row. Without point.AUX nothing is
 * drawn and xbox and ybox stay as they were.
 */
#include "isoview/legend.h"

#include <cstdio>

#include "common/frame/globals.h"
#include "isoview/files.h"
#include "isoview/state.h"
#include "platform/graph.h"

namespace isoview {

void legend() {
    using namespace frame;
    const auto f = pc::InFile::open("point.AUX");
    if (!f) return;
    const std::vector<double> values = read_isovalues(*f);
    const int n = static_cast<int>(values.size());
    const int s = RESOL ? 2 * (hlett / 2 + 1) + hblank2 + 1 : hline2;

    // With a row step of 13 and ydown at 418, four values start at 418 - 52 = 366 and the last row
    // lies at 405.
    int y = ydown - n * s + (RESOL ? 0 : s / 2);
    ybox = y - (s + hlett) / 2 - hblank - (RESOL ? hblank : 0);
    pc::Graphics& g = pc::graphics();
    g.set_text_justify(pc::HJustify::left, pc::VJustify::centre);
    g.out_text_xy(xbox, ybox, leg);

    xbox += 3 * wlett;
    const int tip = xbox + 4 * wlett;
    for (int j = 1; j <= n; ++j) {
        char text[48];
        std::snprintf(text, sizeof text, "%d     %.3E", j, values[j - 1]);
        if (RESOL) g.ellipse(xbox + (wlett - 1) / 2, y, wlett / 2 + 1, hlett / 2 + 1);
        g.out_text_xy(xbox, y + 1, text);
        g.line(tip, y, tip - 2, y - 2);
        g.line(tip, y, tip - 2, y + 2);
        g.line(tip, y, tip - wlett, y);
        y += s;
    }
    // The picture drawn next places its texts by their top left corner.
    g.set_text_justify(pc::HJustify::left, pc::VJustify::top);
}

}  // namespace isoview
