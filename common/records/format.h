// Edit descriptors of the console programs' records: writing items under a format such as
// "(5E12.6)" or "(11X,I2,3X,F8.2)", and reading them back from fixed columns.
//
// Descriptors: Iw, Fw.d, Ew.d, Aw (A alone: the item's own length), nX, 'literal', "/" (ends a
// record), a trailing "\" (the last record stays open), repeat counts before a descriptor or
// a parenthesised group, and format reversion (items that outrun the descriptors start a new
// record with the format's last opened group, or the whole format).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/dosfile.h"

namespace rt {

using Item = std::variant<int32_t, float, std::string>;

struct Records {
    std::vector<std::string> lines;
    bool open = false;      // the format ended with "\": the last line is a prompt
    bool overflow = false;  // some field could not hold its number and shows asterisks
};

namespace detail {
struct Program;
}

// A format parsed once, for the records of a loop. A malformed format throws
// std::logic_error here; the rest is as format(), format_checked() and read_fixed() below.
class Format {
  public:
    explicit Format(std::string_view fmt);
    ~Format();
    Records write(std::span<const Item> items) const;
    Records write_checked(std::span<const Item> items, std::string_view what) const;
    // Appends the one record the items make to `out`, for a loop that builds its records in
    // one buffer; false when some field shows asterisks. Items that run into a second record
    // throw std::logic_error.
    bool append(std::string& out, std::span<const Item> items) const;
    // As append(), but a field that cannot hold its number is an output failure naming `what`.
    void append_checked(std::string& out, std::span<const Item> items, std::string_view what) const;
    std::vector<Item> read(pc::LineSource& src, int count) const;

  private:
    std::unique_ptr<const detail::Program> p_;
};

// Formats the items. A field too narrow for its number is filled with '*' and sets overflow.
// A malformed format or an item of the wrong kind for its descriptor throws std::logic_error.
Records format(std::string_view fmt, std::span<const Item> items = {});
// As format(), but a field that cannot hold its number is an output failure naming `what`.
Records format_checked(std::string_view fmt, std::span<const Item> items, std::string_view what);

// The single descriptors, for code that builds a record piece by piece. Reals are rounded
// from the float's exact decimal value, an exact tie away from zero (F7.2 of 0.125 is
// "   0.13"); a negative value that rounds to zero keeps its sign ("  -0.00"); a number one
// column too wide gives up its leading zero ("-.5000E+00" in E10.4) before it becomes stars.
// nX only moves on: its blanks appear when something is written after them.
std::string fmt_I(int32_t v, int w);
std::string fmt_F(float v, int w, int d);
std::string fmt_E(float v, int w, int d);
// Cut to w characters or filled with blanks on the right.
std::string fmt_A(std::string_view s, int w);
// The same appended to `out`.
void put_A(std::string& out, std::string_view s, int w);

// Reads `count` items from `src` under `fmt`: each READ starts on a new record and a record
// that runs out of descriptors goes on with the next record (reversion). I gives int32_t,
// E/F give float, Aw gives a string of w characters. A blank column reads as 0 and a blank
// field as 0; a real without a point has d implied decimals; E and D exponents are taken;
// a short record is padded with blanks. The end of the file and a field that is not a number
// are error stops naming the file and the line.
std::vector<Item> read_fixed(pc::LineSource& src, std::string_view fmt, int count);

// Parses one field as the fixed-column readers do (for tests and single columns).
// Nothing when it is not a number.
std::optional<float> parse_fixed_real(std::string_view field, int d);
std::optional<int32_t> parse_fixed_int(std::string_view field);

}  // namespace rt
