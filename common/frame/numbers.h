// The number formats of the viewers' forms and panels, and the text-mode number and yes/no
// fields.
#pragma once

#include <string>

namespace frame {

// The form format: "%9.2f ", or "%9.2e " from an absolute value of 10000.0 on.
std::string formnumber(double x);
// The panel format into buff: "% .2f", or "% .3E" from an absolute value of 10000.0 on.
const std::string& numtext(double x);

// What a number field holding `held` does with a typed character: store it or refuse it
// (digits, one point, a sign as the very first character; at most 8 characters).
bool numberkey(const std::string& held, int ch);

}  // namespace frame
