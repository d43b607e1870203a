#include "isolines/handover.h"

#include <optional>
#include <string>

#include "common/records/files.h"
#include "common/records/format.h"

namespace melvas {

void hand_over(pc::LineSource& field) {
    std::optional<std::string> line = field.next();
    if (!line) return;
    auto out = rt::NewFile::try_create("REZUL1.AUX");
    if (!out) return;
    for (; line; line = field.next()) out->line(rt::fmt_A(*line, 60));
    out->close();
}

}  // namespace melvas
