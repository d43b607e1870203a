// A private X server (Xvfb) and a program run on it, for the window host's tests and its
// benchmark: the program's standard output is read line by line with a time limit, and the
// program and the server are killed when the session ends.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xtest {

class Session {
  public:
    // Starts Xvfb on a free display number; ok() is false when it cannot (not installed).
    Session();
    ~Session();
    bool ok() const { return xvfb_ > 0; }
    const std::string& display() const { return display_; }

    // Starts `program` with `args` and the extra settings on this display.
    bool start(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env);
    pid_t pid() const { return child_; }
    // The next line of the program's output, waiting at most `seconds`.
    std::optional<std::string> line(double seconds);
    // Runs a command on this display (xdotool, import) with a time limit; its exit status, and
    // with output() what it wrote.
    int run(const std::string& command);
    std::string output(const std::string& command);
    // Waits for the program's end, at most `seconds`; its exit status or -1.
    int wait(double seconds);

  private:
    pid_t xvfb_ = -1;
    pid_t child_ = -1;
    int out_ = -1;
    std::string display_;
    std::string buffer_;
};

// Whether a tool is on the PATH.
bool on_path(const char* tool);

// CPU time of a process so far (all its threads), in seconds.
double cpu_seconds(pid_t pid);

}  // namespace xtest
