// The number formats of the viewers' forms and panels, and the text-mode number and yes/no
// fields.
#pragma once

#include <string>

namespace frame {

// The form format: "%9.2f ", or "%9.2e " from an absolute value of 10000.0 on.
std::string formnumber(double x);
// Writes formnumber(x) at the text cursor.
void shownumber(double x);
// The panel format into buff: "% .2f", or "% .3E" from an absolute value of 10000.0 on.
const std::string& numtext(double x);

// The browsers' panel texts of knot (i, j), from 0: the grid coordinates I and J ("% d.00" of
// i + 1 and j + 1) and the knot's user coordinates X and Y in the panel format.
struct KnotTexts {
    std::string gi, gj, ux, uy;
};
KnotTexts knottexts(int i, int j, double ux, double uy);

// What a number field holding `held` does with a typed character: store it or refuse it
// (digits, one point, a sign as the very first character; at most 8 characters).
bool numberkey(const std::string& held, int ch);

// A field of up to 8 characters at the text cursor; Enter ends it, Backspace takes back the
// last character, an extended key is ignored. The typed number (a lone sign or point is 0),
// or the old value when nothing was typed; shown with shownumber.
double editnumber(double old);
// A Y/N field at column 9 of the current text line: Y or N sets the value and ends the field,
// Enter keeps it; a field that is not editable only shows the value.
bool edityesno(bool value, bool editable);

}  // namespace frame
