/*
 * Copies what is left of a component file, reading the first line before creating the output so
 * that an exhausted source leaves no empty file behind.
 */
#include "isolines/handover.h"

#include <optional>
#include <string>

#include "common/records/files.h"
#include "common/records/format.h"

namespace melvas {

void hand_over(pc::LineSource& field) {
    std::optional<std::string_view> line = field.next_view();
    if (!line) return;
    auto out = rt::NewFile::try_create("REZUL1.AUX");
    if (!out) return;
    std::string rec;  // one buffer for the records copied
    for (; line; line = field.next_view()) {
        rec.clear();
        rt::put_A(rec, *line, 60);
        out->line(rec);
    }
    out->close();
}

}  // namespace melvas
