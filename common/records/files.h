// The exchange files of the console programs with their error stops: a required file that
// cannot be opened, a new file that already exists, a write that failed.
#pragma once

#include <memory>
#include <string>

#include "platform/dosfile.h"

namespace rt {

// A file that must be there: otherwise an error stop ("cannot open IZVOR.AUX for reading").
std::unique_ptr<pc::InFile> open_required(const std::string& name);
// A new file: an existing one is an error stop ("CRTEZ.AUX already exists").
std::unique_ptr<pc::OutFile> create_required(const std::string& name);
// A file created or rewritten: a failure is an error stop.
std::unique_ptr<pc::OutFile> replace_required(const std::string& name);
// Closes a file being written; a failed write is an error stop ("cannot write POINT.AUX").
void close_written(pc::OutFile& out);

// An output this run creates new (create_required), removed again when the run stops before
// close(): an error stop half way leaves no partial file to block the next run, and a file
// that was there before is never touched.
class NewFile {
  public:
    explicit NewFile(const std::string& name) : out_(create_required(name)) {}
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    pc::OutFile& out() { return *out_; }
    // close_written(); the file is then kept.
    void close();

  private:
    std::unique_ptr<pc::OutFile> out_;
};

}  // namespace rt
