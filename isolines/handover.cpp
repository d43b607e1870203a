/*
 * Reads one line ahead, so that REZUL1.AUX is created only when there is a line to put in it; the
 * loop starts with that line.
 */
#include "isolines/handover.h"

#include <optional>
#include <string>

#include "common/records/files.h"
#include "common/records/format.h"

namespace melvas {

void hand_over(pc::LineSource& field) {
    std::optional<std::string> line = field.next();
    if (!line) return;
    auto out = pc::OutFile::create_new("REZUL1.AUX");
    if (!out) return;
    for (; line; line = field.next()) out->line(rt::fmt_A(*line, 60));
    rt::close_written(*out);
}

}  // namespace melvas
