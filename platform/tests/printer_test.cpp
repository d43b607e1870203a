// The printer port: ready only with a sink, and every byte in the order sent.
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(Printer, BytesReachTheSinkInOrderAndTheStatusFollowsTheSetting) {
    auto path =
        std::filesystem::temp_directory_path() / ("basinkit-printer-" + std::to_string(getpid()));
    std::filesystem::remove(path);
    setenv("BASINKIT_PRINTER", path.c_str(), 1);
    EXPECT_EQ(pc::printer_status(), pc::printer_ready);
    pc::printer_put(std::string_view("\x1B@\x1BP", 4));
    pc::printer_put(0x00);
    pc::printer_put(0xFF);
    pc::printer_put(std::string_view("\0\n", 2));
    pc::printer_flush();
    std::ifstream in(path, std::ios::binary);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, std::string("\x1B@\x1BP\0\xFF\0\n", 8));
    // Without the setting there is no printer.
    unsetenv("BASINKIT_PRINTER");
    EXPECT_NE(pc::printer_status(), pc::printer_ready);
    std::filesystem::remove(path);
}

}  // namespace
