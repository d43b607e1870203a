/*
 * Reads the form's number and yes/no fields key by key and echoes them at the text cursor.
 * editnumber collects in the shared buff what numberkey lets through, then reprints the result in
 * form format over the field.
 */
#include <cstdlib>

#include "common/frame/globals.h"
#include "common/frame/numbers.h"
#include "platform/keyboard.h"
#include "platform/textcon.h"

namespace frame {

void shownumber(double x) {
    pc::put_text(formnumber(x));
}

double editnumber(double old) {
    // Eight underscores match numberkey's limit; the return and the blank put the cursor on the
    // first of them.
    pc::put_text(" ________\r ");
    buff.clear();
    for (;;) {
        const pc::Key k = pc::read_key();
        if (k.ch == 0) continue;
        if (k.ch == '\r') break;
        if (k.ch == '\b') {
            if (buff.empty()) continue;
            // Writing the underscore moves the cursor on again, hence the second step back.
            pc::goto_xy(pc::where_x() - 1, pc::where_y());
            pc::put_text("_");
            pc::goto_xy(pc::where_x() - 1, pc::where_y());
            buff.pop_back();
        } else if (numberkey(buff, k.ch)) {
            buff += static_cast<char>(k.ch);
            pc::put_text(std::string_view(&buff.back(), 1));
        }
    }
    const double value = buff.empty() ? old : std::strtod(buff.c_str(), nullptr);
    pc::put_text("\r");
    shownumber(value);
    return value;
}

bool edityesno(bool value, bool editable) {
    pc::goto_xy(9, pc::where_y());
    while (editable) {
        const pc::Key k = pc::read_key();
        if (k.ch == 0) continue;
        if (k.ch == '\r') break;
        // Clearing bit 20h folds case: 'y' (79h) becomes 'Y' (59h).
        const int c = k.ch & ~0x20;
        if (c == 'Y' || c == 'N') {
            value = c == 'Y';
            break;
        }
    }
    pc::put_text(value ? "Y " : "N ");
    return value;
}

}  // namespace frame
