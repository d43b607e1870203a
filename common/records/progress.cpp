/*
 * Keeps one text buffer that a row number or the object's own call count fills with dots, and
 * sends it to the console line after each change.
 */
#include "common/records/progress.h"

#include "common/records/console.h"

namespace rt {

ProgressLine::ProgressLine(std::string_view start, int32_t first_dot)
    : start_(start), first_(static_cast<size_t>(first_dot - 1)), text_(start) {}

void ProgressLine::show(int32_t n) {
    const int32_t dots = n % 6;
    if (dots == 0) text_ = start_;
    // Equal lengths overwrite in place, so the width holds as long as five dots fit after first_;
    // n = 8 puts two dots there.
    text_.replace(first_, static_cast<size_t>(dots), static_cast<size_t>(dots), '.');
    con::record("+" + text_);
}

void ProgressLine::next() {
    show(calls_++);
}

void ProgressLine::blank() {
    text_.assign(start_.size(), ' ');
    con::record("+" + text_);
}

}  // namespace rt
