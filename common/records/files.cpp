#include "common/records/files.h"

#include <vector>

namespace rt {

namespace {

// The create-new files of this run, in the order they were made.
struct Made {
    std::string name;
    bool written = false;   // it holds at least one line
    bool complete = false;  // closed with every write done
    bool kept = false;      // never removed (NewFile::keep)
};

std::vector<Made>& made() {
    static std::vector<Made> files;
    return files;
}

std::string create_failure(const std::string& name) {
    return "cannot create " + name;
}

}  // namespace

std::unique_ptr<pc::InFile> open_required(const std::string& name) {
    auto f = pc::InFile::open(name);
    if (!f) error_stop("cannot open " + name + " for reading");
    return f;
}

std::unique_ptr<pc::OutFile> create_required(const std::string& name) {
    auto f = pc::OutFile::create_new(name);
    if (!f) {
        if (pc::exists(name)) error_stop(name + " already exists");
        output_failed(create_failure(name));
    }
    return f;
}

std::unique_ptr<pc::OutFile> replace_required(const std::string& name) {
    auto f = pc::OutFile::replace(name);
    if (!f) output_failed(create_failure(name));
    return f;
}

void close_written(pc::OutFile& out) {
    if (!out.close()) output_failed("cannot write " + out.name());
}

NewFile::NewFile(std::unique_ptr<pc::OutFile> out) : out_(std::move(out)), entry_(made().size()) {
    made().push_back({out_->name()});
}

NewFile::NewFile(const std::string& name) : NewFile(create_required(name)) {}

std::unique_ptr<NewFile> NewFile::try_create(const std::string& name) {
    auto out = pc::OutFile::create_new(name);
    if (!out) return nullptr;
    return std::unique_ptr<NewFile>(new NewFile(std::move(out)));
}

// A file left open by an error stop is closed here; settle_new_files() decides on it after.
NewFile::~NewFile() = default;

void NewFile::line(std::string_view text) {
    out_->line(text);
    made()[entry_].written = true;
}

void NewFile::close() {
    close_written(*out_);
    made()[entry_].complete = true;
}

void NewFile::keep() {
    made()[entry_].kept = true;
}

void settle_new_files(StopCause cause) {
    for (const Made& m : made()) {
        if (m.kept) continue;
        if (cause == StopCause::output || (!m.written && !m.complete)) pc::remove_file(m.name);
    }
    made().clear();
}

}  // namespace rt
