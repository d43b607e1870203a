// Frame tests that need the PC: each runs in a child process of its own, so that it gets a
// fresh PC with its own card, input script, printer and working directory.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace frametest {

struct Settings {
    std::string card = "vga";
    std::string script;                        // the headless input script
    std::map<std::string, std::string> files;  // written into the working directory
    bool mouse = false;
    bool printer = false;  // BASINKIT_PRINTER names the file "printer.out"
};

struct Outcome {
    int status = -1;                           // exit status, or 128 + signal
    std::string out;                           // what the child wrote to standard output
    std::string printed;                       // the printer's bytes
    std::map<std::string, std::string> snaps;  // the snapshots' files by name ("box.txt")
};

// Runs `body` in a child in a fresh directory; its normal end is exit(0), through the exit
// routines. A child that runs longer than 20 s is killed.
Outcome inchild(const Settings& s, const std::function<void()>& body);

// The text screen's rows as text (CP437 bytes), row 1 first.
std::string row(int r);
// A text screen cell's character and attribute.
unsigned char chat(int col, int row);
unsigned char attrat(int col, int row);

}  // namespace frametest
