/*
 * Prints blank separator records and reduces a typed console line to a single answer character.
 */
#include "common/records/dialog.h"

#include "common/records/console.h"

namespace rt::con {

void empty_line_group() {
    record("");
    record("");
}

char answer() {
    return answer_char(ask_line());
}

}  // namespace rt::con
