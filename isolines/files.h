// Opening the exchange files, with the error stops of a required file.
#pragma once

#include <memory>
#include <string>

#include "platform/dosfile.h"

namespace melvas {

// A file that must be there: otherwise an error stop.
std::unique_ptr<pc::InFile> open_required(const std::string& name);
// A new file: an existing one is an error stop ("CRTEZ.AUX already exists").
std::unique_ptr<pc::OutFile> create_required(const std::string& name);
// A file created or rewritten: a failure is an error stop.
std::unique_ptr<pc::OutFile> replace_required(const std::string& name);
// Closes a file being written; a failed write is an error stop.
void close_written(pc::OutFile& out);

}  // namespace melvas
