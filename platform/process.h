// Starting another program of the PC: directly, with no shell and no command interpreter in
// between, and waiting for its end. Only absolute paths are started, so neither the working
// directory nor a relative PATH entry can decide what runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The program named by the setting `setting` when that is an absolute path; else `name` in
// the first absolute entry of PATH that holds it as an executable file (empty and relative
// entries are passed over). Nothing when there is none.
std::optional<std::string> find_program(std::string_view setting, std::string_view name);

// Runs the program at the absolute path `path` with `args` (after its own name) in the
// working directory, sharing the console, and waits for it. Its exit status, or nothing
// when it could not be started.
std::optional<int> run_and_wait(const std::string& path, const std::vector<std::string>& args);

}  // namespace pc
