// The exchange files of the console programs with their error stops: a required file that
// cannot be opened, a new file that already exists, a write that failed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/records/errstop.h"
#include "platform/dosfile.h"

namespace rt {

// A file that must be there: otherwise an error stop ("cannot open IZVOR.AUX for reading").
std::unique_ptr<pc::InFile> open_required(const std::string& name);
// A new file: an existing one is an error stop ("CRTEZ.AUX already exists"), a creation that
// fails otherwise an output failure.
std::unique_ptr<pc::OutFile> create_required(const std::string& name);
// A file created or rewritten: a failure is an output failure.
std::unique_ptr<pc::OutFile> replace_required(const std::string& name);
// Closes a file being written; a failed write is an output failure ("cannot write POINT.AUX").
void close_written(pc::OutFile& out);

// An output this run creates new. The run keeps a record of them, and an error stop settles
// their fate (settle_new_files): a stop because an output could not be written removes every
// one of them, complete or not, so the next run is not refused for a file of a run that
// failed; any other stop removes only an unfinished file that holds nothing yet, and a file whose
// own writing failed is gone already. A file that was there before is never touched.
class NewFile {
  public:
    // An existing file is an error stop.
    explicit NewFile(const std::string& name);
    // Nothing when the file cannot be created (it exists already, for instance).
    static std::unique_ptr<NewFile> try_create(const std::string& name);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Writes `text` and CR LF.
    void line(std::string_view text);
    // close_written(); the file is then complete.
    void close();
    // From now on the file stays whatever stops the run: it holds what the run has taken away
    // elsewhere (the new domain file once the old one is deleted).
    void keep();
    const std::string& name() const { return out_->name(); }

  private:
    explicit NewFile(std::unique_ptr<pc::OutFile> out);
    std::unique_ptr<pc::OutFile> out_;
    size_t entry_;  // this file's place in the run's record
};

// Called by the error stop of run_program(): removes the new files of the run as `cause`
// says (above) and forgets them.
void settle_new_files(StopCause cause);

}  // namespace rt
