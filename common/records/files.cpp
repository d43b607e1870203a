/*
 * Turns null or false results of the platform file calls into error stops, so a caller either gets
 * a usable file or leaves by exception. NewFile adds the clean-up: its pointer stays set until
 * close() succeeds, and the destructor takes a set pointer as an unfinished file.
 */
#include "common/records/files.h"

#include "common/records/errstop.h"

namespace rt {

std::unique_ptr<pc::InFile> open_required(const std::string& name) {
    auto f = pc::InFile::open(name);
    if (!f) error_stop("cannot open " + name + " for reading");
    return f;
}

std::unique_ptr<pc::OutFile> create_required(const std::string& name) {
    auto f = pc::OutFile::create_new(name);
    if (!f) error_stop(pc::exists(name) ? name + " already exists" : "cannot create " + name);
    return f;
}

std::unique_ptr<pc::OutFile> replace_required(const std::string& name) {
    auto f = pc::OutFile::replace(name);
    if (!f) error_stop("cannot create " + name);
    return f;
}

void close_written(pc::OutFile& out) {
    if (!out.close()) error_stop("cannot write " + out.name());
}

NewFile::~NewFile() {
    if (!out_) return;
    const std::string name = out_->name();
    // The handle is released before the file is removed, which is why the name is copied first.
    out_.reset();
    pc::remove_file(name);
}

void NewFile::close() {
    // If this throws, out_ is still set and the destructor removes the file.
    close_written(*out_);
    out_.reset();
}

}  // namespace rt
