// The options box beside the drawing area and the "Define window" dialog (key B), in which the
// user sets the user window and the picture options.
#pragma once

#include <string_view>

namespace frame {

// The comma-separated items one under another in a frame right of the drawing area; each
// leading "+" moves the item and all later ones down by hblank2; an item with the left and
// right arrows (1Bh, blank, 1Ah) gets the up and down arrows above and below, as a cross.
void options(std::string_view text);

// The form of the dialog with the current values; the Scaling field only `withscaling`.
void windowform(bool withscaling);
// The dialog: Min X, Max X, Min Y (Max Y follows), Scaling, and the three options (natural
// border and stations only where available), confirmed with "O.K. ?"; N and a Min X not
// below Max X start the pass over. The accepted values are stored.
void definewindow(bool withscaling, bool natavail, bool stationsavail);

}  // namespace frame
