// A stand-in for the current-data figure program in the run tests: each start appends one
// line to ZEV.LOG in the working directory, its arguments and then the files it saw there,
// and marks its place in the console transcript with "[zev <args>]". With FAKEZEV_READS set it
// first takes one line of its standard input, byte by byte as a keyboard gives it, and logs it
// behind the arguments as "< line".
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string typed;
    if (std::getenv("FAKEZEV_READS"))
        for (char c; ::read(0, &c, 1) == 1 && c != '\n';) typed += c;
    const std::string log = "ZEV.LOG";
    std::vector<std::string> seen;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.is_regular_file() && e.path().filename() != log)
            seen.push_back(e.path().filename().string());
    std::sort(seen.begin(), seen.end());
    std::ofstream out(log, std::ios::app);
    out << "args";
    for (int k = 1; k < argc; ++k) out << ' ' << argv[k];
    if (std::getenv("FAKEZEV_READS")) out << " < " << typed;
    out << " |";
    for (const auto& f : seen) out << ' ' << f;
    out << '\n';
    std::printf("[zev");
    for (int k = 1; k < argc; ++k) std::printf(" %s", argv[k]);
    std::printf("]\n");
    return out.good() ? 0 : 1;
}
