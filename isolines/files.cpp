/*
 * Turns the null results and failed closes of the pc file layer into error stops with the file's
 * name in the message.
 */
#include "isolines/files.h"

#include "common/records/errstop.h"

namespace melvas {

std::unique_ptr<pc::InFile> open_required(const std::string& name) {
    auto f = pc::InFile::open(name);
    if (!f) rt::error_stop("cannot open " + name + " for reading");
    return f;
}

std::unique_ptr<pc::OutFile> create_required(const std::string& name) {
    auto f = pc::OutFile::create_new(name);
    // The creation itself decides; existence is asked only afterwards, to choose between the two
    // messages.
    if (!f) rt::error_stop(pc::exists(name) ? name + " already exists" : "cannot create " + name);
    return f;
}

std::unique_ptr<pc::OutFile> replace_required(const std::string& name) {
    auto f = pc::OutFile::replace(name);
    if (!f) rt::error_stop("cannot create " + name);
    return f;
}

void close_written(pc::OutFile& out) {
    if (!out.close()) rt::error_stop("cannot write " + out.name());
}

}  // namespace melvas
