/*
 * Turns the text of an input script into one queue of events, in script order. parse_script cuts
 * the text into lines, and parse_line appends what each line stands for to that queue. Reading
 * stops at the first bad line, whose message gets its line number; events queued before the error
 * stay, even those from the same line.
 */
#include "platform/host/script.h"

#include <charconv>
#include <sstream>

#include "platform/keymap.h"

namespace pc {

namespace {

// The end check refuses trailing characters, and from_chars takes no plus sign: "-5" passes, while
// "+5", "3.5", "12x" and a value too large for an int fail.
bool number(const std::string& s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

bool button(const std::string& s, int& b) {
    if (s == "left")
        b = 0;
    else if (s == "right")
        b = 1;
    else
        return false;
    return true;
}

// One line into `out`; the error text, or empty.
std::string parse_line(const std::string& line, std::deque<Event>& out) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word[0] == '#') return "";
    if (word == "text") {
        std::string rest;
        std::getline(in, rest);
        // Only the one separating blank goes; further blanks, and a '#', count as text.
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        for (char c : rest) {
            auto p = key_for_char(c);
            auto k = p ? bios_key(*p) : std::nullopt;
            if (!k) return std::string("no key types '") + c + "'";
            out.push_back(KeyEvent{*k});
        }
        return "";
    }
    std::vector<std::string> args;
    for (std::string a; in >> a;) {
        // A '#' starts a comment only at the head of a word: "a#b" stays one argument.
        if (a[0] == '#') break;
        args.push_back(a);
    }
    if (word == "key") {
        if (args.empty()) return "key without a name";
        for (const std::string& a : args) {
            auto p = key_from_name(a);
            auto k = p ? bios_key(*p) : std::nullopt;
            if (!k) return "unknown key '" + a + "'";
            out.push_back(KeyEvent{*k});
        }
        return "";
    }
    if (word == "mouse" || word == "move") {
        int x, y;
        if (args.size() != 2 || !number(args[0], x) || !number(args[1], y))
            return word + " needs two whole numbers";
        out.push_back(MouseMove{word == "move", x, y});
        return "";
    }
    if (word == "press" || word == "release" || word == "click") {
        int b;
        if (args.size() != 1 || !button(args[0], b)) return word + " needs left or right";
        // A click passes both tests, so it queues the button down, then up.
        if (word != "release") out.push_back(MouseButton{b, true});
        if (word != "press") out.push_back(MouseButton{b, false});
        return "";
    }
    if (word == "snapshot") {
        if (args.size() > 1) return "snapshot takes one name";
        std::string name = args.empty() ? "" : args[0];
        if (name.find('/') != std::string::npos || name == "." || name == "..")
            return "a snapshot name is a plain file name";
        out.push_back(SnapshotMark{name});
        return "";
    }
    return "unknown entry '" + word + "'";
}

}  // namespace

Script parse_script(std::string_view text) {
    Script s;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // getline on a string stream leaves the '\r' of a CRLF ending, which a text entry would
        // take as a character to type.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string e = parse_line(line, s.events);
        if (!e.empty()) {
            s.error = "line " + std::to_string(n) + ": " + e;
            break;
        }
    }
    return s;
}

}  // namespace pc
