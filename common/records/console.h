// The console of the console programs: records with a line-control character written to
// standard output, whole lines read from standard input, and the positioned, coloured text of
// the notice screens. Everything shown also lands on an 80 x 25 text-cell model.
//
// Standard output on a terminal: positioned text, colours and the cursor become ANSI
// sequences and CP437 becomes UTF-8. In a pipe: the record stream is plain text and
// positioned text is not written to the stream, only to the cells. The stream holds each
// record's text; a " " record starts with "\n" unless it is the first thing on the line
// (the start, or after an answer echoed by a terminal), a "+" record starts with "\r", and
// the run ends with "\n" after its last record. So records "A", "B", prompt "Q: ", answer,
// "+C" give "A\nB\nQ: \rC\n" in a pipe. On the cells a typed answer is shown behind its
// prompt and ends the line. Output is buffered and written before every read and at exit. When
// BASINKIT_SNAPSHOTS names a directory, the cells are written there as console-NNN.txt and
// console-NNN.attr before every line read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/records/format.h"
#include "platform/dosfile.h"
#include "platform/textcells.h"

namespace rt::con {

// A finished record: rec[0] is the line control (' ' new line, '+' overwrite the current
// line; anything else counts as blank) and is not shown. An empty record is an empty line.
void record(std::string_view rec);
// A prompt: as record(), but the cursor stays behind the last character for the answer.
void open_record(std::string_view rec);
// The records of a format() result (the last one open when it says so).
void records(const Records& r);
// format() and records() in one step.
void write(std::string_view fmt, std::span<const Item> items = {});
// List-directed output of one text: a blank line control in front of it.
void list_text(std::string_view text);

// One whole line of standard input, nothing at its end.
std::optional<std::string> read_line();
// A line that must be there: the end of standard input is an error stop
// ("end of standard input at a question").
std::string ask_line();
// The first character of an answer line, ' ' for an empty line.
char answer_char(const std::string& line);
// List-directed read from standard input (error stop at its end or on a non-number).
std::vector<Item> read_list(std::string_view kinds);

// The text half of the console graphics library.
void clear_screen();
void set_text_position(int row, int col);  // counted from 1
void out_text(std::string_view text);      // CP437 bytes at the text position, current colours
void set_text_colour(int c);               // c + 16 blinks
void set_background_colour(int c);
void cursor(bool on);

// The cell model (tests of programs linked in-process, snapshots).
pc::TextCells& cells();
// Standard input and output as line source and flush, for code that starts other programs.
pc::LineSource& input();
void flush();
// Standard input is read in blocks; a file on it is set back at exit to the first byte not
// taken. A program that starts another one which reads the rest of it calls this before its
// first read: from then on no read takes more than the line it gives (a file is set back to
// the line's end, a pipe or a terminal is read byte by byte).
void share_input();

}  // namespace rt::con
