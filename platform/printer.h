// The first printer port: its status byte and one ordered sink for every byte sent to it
// (through the DOS printer device or the BIOS service alike). BASINKIT_PRINTER names the file
// or device that receives the bytes; unset, there is no printer.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

constexpr uint8_t printer_ready = 0x90;  // not busy, selected, no error

// 90h when the printer's file or device can be written; otherwise a not-ready status.
uint8_t printer_status();
// Bytes in the order given; without a printer they are dropped.
void printer_put(uint8_t byte);
void printer_put(std::string_view bytes);
void printer_flush();

}  // namespace pc
