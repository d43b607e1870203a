/*
 * Wraps the rt::con records for a two-record gap and a one-character reply.
 */
#include "isolines/dialog.h"

#include "common/records/console.h"

namespace melvas {

void empty_line_group() {
    rt::con::record("");
    rt::con::record("");
}

char answer() {
    return rt::con::answer_char(rt::con::ask_line());
}

}  // namespace melvas
