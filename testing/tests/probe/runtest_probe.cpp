// A stand-in program for the run-test helper's own test: it echoes standard input, reports a
// setting and the arguments, copies IN.AUX to OUT.AUX and exits with the status it is given;
// with the argument "hang" it never ends.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    std::string args;
    for (int i = 1; i < argc; ++i) args += std::string(argv[i]) + ";";
    if (args == "hang;")
        for (;;) ::pause();
    std::cout << std::cin.rdbuf();
    const char* display = std::getenv("BASINKIT_DISPLAY");
    const char* extra = std::getenv("PROBE_EXTRA");
    std::cerr << "display=" << (display ? display : "") << " extra=" << (extra ? extra : "")
              << " args=" << args << "\n";
    std::ifstream in("IN.AUX", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    std::ofstream("OUT.AUX", std::ios::binary) << text << "!";
    return argc > 1 ? std::atoi(argv[argc - 1]) : 0;
}
