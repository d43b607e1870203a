/*
 * Formats numbers for the forms and panels and filters the characters typed into a number field.
 * The form format returns its own string, while the panel format goes through the shared buff.
 */
#include "common/frame/numbers.h"

#include <cmath>
#include <cstdio>

#include "common/frame/globals.h"

namespace frame {

namespace {

std::string printed(const char* fmt, double x) {
    char text[64];
    std::snprintf(text, sizeof text, fmt, x);
    return text;
}

}  // namespace

std::string formnumber(double x) {
    // The choice precedes rounding, so 9999.999 still prints as 10000.00, while 12345.678 prints
    // as 1.23e+04.
    return printed(std::fabs(x) >= 10000.0 ? "%9.2e " : "%9.2f ", x);
}

const std::string& numtext(double x) {
    buff = printed(std::fabs(x) >= 10000.0 ? "% .3E" : "% .2f", x);
    return buff;
}

KnotTexts knottexts(int i, int j, double ux, double uy) {
    KnotTexts t;
    char text[32];
    std::snprintf(text, sizeof text, "% d.00", i + 1);
    t.gi = text;
    std::snprintf(text, sizeof text, "% d.00", j + 1);
    t.gj = text;
    // Copied at once, since the next numtext call overwrites the buff it refers to.
    t.ux = numtext(ux);
    t.uy = numtext(uy);
    return t;
}

bool numberkey(const std::string& held, int ch) {
    if (held.size() >= 8) return false;
    if (ch >= '0' && ch <= '9') return true;
    if (ch == '.') return held.find('.') == std::string::npos;
    if (ch == '-' || ch == '+') return held.empty();
    return false;
}

}  // namespace frame
