/*
 * Finds an argument's table entry by its second character in lower case, so an entry whose key is
 * an upper-case letter never matches.
 */
#include "common/frame/switches.h"

#include <cctype>

#include "common/frame/msgbox.h"

namespace frame {

bool* switchflag(std::string_view arg, std::span<const Switch> table) {
    if (arg.size() != 2 || arg[0] != '-') return nullptr;
    // Bytes above 127 would be negative in a signed char, which tolower does not accept.
    const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(arg[1])));
    for (const Switch& s : table)
        if (s.key == key) return s.flag;
    return nullptr;
}

void clearflag(bool* flag) {
    if (!flag) fatal(msgcode('e', '2'));
    *flag = false;
}

}  // namespace frame
