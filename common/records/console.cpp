#include "common/records/console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "common/records/errstop.h"
#include "common/records/listread.h"

namespace rt::con {
namespace {

class StdinSource final : public pc::LineSource {
  public:
    std::optional<std::string> next() override;
    const std::string& name() const override { return name_; }
    long line_no() const override { return line_; }
    void share();
    void give_back();

  private:
    bool fill();

    std::string name_ = "standard input";
    long line_ = 0;
    std::string buf_;  // read ahead; the bytes from pos_ on are not taken yet
    size_t pos_ = 0;
    bool shared_ = false;
    bool file_ = [] {
        struct stat st {};
        return ::fstat(0, &st) == 0 && S_ISREG(st.st_mode);
    }();
};

// A question must get its answer: the end of standard input is an error stop.
class QuestionSource final : public pc::LineSource {
  public:
    std::optional<std::string> next() override { return ask_line(); }
    const std::string& name() const override { return input().name(); }
    long line_no() const override { return input().line_no(); }
};

void write_out(std::string& out) {
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::write(1, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    out.clear();
}

struct Console {
    pc::TextCells cells;
    StdinSource in;
    std::string out;  // standard output not yet written
    bool tty = isatty(1) == 1;
    // On a terminal that echoes the answer, its line end also ends the prompt's line.
    bool echoed = tty && isatty(0) == 1;
    bool line_pending = false;  // the stream's current line holds a record
    bool cell_pending = false;  // likewise on the cells
    bool ansi_used = false;
    uint8_t shown_attr = 0x07;  // the colours the terminal was last set to
    int snapshots = 0;

    Console() { cells.clear_screen(); }
    ~Console() {
        if (line_pending) out += '\n';
        if (ansi_used) out += "\x1b[0m\x1b[?25h";
        write_out(out);
        in.give_back();
    }
};

Console& state() {
    static Console c;
    return c;
}

// CGA colour numbers to ANSI ones (blue and red, cyan and brown swap places).
constexpr int ansi_of[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void set_terminal_colours(Console& c) {
    uint8_t a = c.cells.attr();
    if (a == c.shown_attr) return;
    int fg = a & 15, bg = (a >> 4) & 7;
    c.out += "\x1b[0;" + std::to_string(fg < 8 ? 30 + ansi_of[fg] : 90 + ansi_of[fg - 8]) + ";" +
             std::to_string(40 + ansi_of[bg]) + ((a & 0x80) ? ";5m" : "m");
    c.shown_attr = a;
    c.ansi_used = true;
}

// Text for the stream: raw bytes in a pipe; on a terminal CP437 as UTF-8, the bell kept and
// no other control byte passed through.
void stream_text(Console& c, std::string_view text) {
    if (!c.tty) {
        c.out += text;
        return;
    }
    set_terminal_colours(c);
    for (char ch : text) {
        auto b = static_cast<uint8_t>(ch);
        if (b == '\a' || (b >= 0x20 && b < 0x7f))
            c.out += ch;
        else
            c.out += pc::cp437_to_utf8(b);
    }
    if (c.out.size() > (1u << 16)) flush();
}

void emit(std::string_view rec) {
    Console& c = state();
    char control = rec.empty() ? ' ' : rec[0];
    std::string_view text = rec.empty() ? rec : rec.substr(1);
    if (control == '+') {
        c.out += '\r';
        c.cells.put('\r');
    } else {
        if (c.line_pending) c.out += '\n';
        if (c.cell_pending) c.cells.put('\n');
    }
    stream_text(c, text);
    c.cells.write(text);
    c.line_pending = c.cell_pending = true;
}

void write_snapshot(Console& c) {
    const char* dir = std::getenv("BASINKIT_SNAPSHOTS");
    if (!dir || !*dir) return;
    char stem[32];
    std::snprintf(stem, sizeof stem, "/console-%03d", ++c.snapshots);
    for (auto [ext, body] :
         {std::pair{".txt", c.cells.dump_text()}, {".attr", c.cells.dump_attrs()}}) {
        std::string path = std::string(dir) + stem + ext;
        std::ofstream f(path, std::ios::binary);
        f << body;
        if (!f.flush()) error_stop("cannot write " + path);
    }
}

// The next bytes of standard input in place of those taken; false at its end. Read in
// blocks, except when it is shared with a program started later and cannot be set back: then
// a pipe or a terminal gives one byte at a time, so that nothing beyond a line is taken.
bool StdinSource::fill() {
    constexpr size_t block = 1 << 16;
    buf_.resize(shared_ && !file_ ? 1 : block);
    pos_ = 0;
    for (;;) {
        const ssize_t n = ::read(0, buf_.data(), buf_.size());
        if (n < 0 && errno == EINTR) continue;
        buf_.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return n > 0;
    }
}

// A file is set back to the first byte not taken, where a program started later, or run
// after this one on the same input, reads on.
void StdinSource::give_back() {
    const size_t ahead = buf_.size() - pos_;
    if (!file_ || ahead == 0 || ::lseek(0, -static_cast<off_t>(ahead), SEEK_CUR) < 0) return;
    buf_.clear();
    pos_ = 0;
}

void StdinSource::share() {
    shared_ = true;
    give_back();
}

std::optional<std::string> StdinSource::next() {
    Console& c = state();
    flush();
    write_snapshot(c);
    std::string line;
    bool any = false;
    for (;;) {
        if (pos_ == buf_.size() && !fill()) break;
        any = true;
        const size_t nl = buf_.find('\n', pos_);
        const size_t end = nl == std::string::npos ? buf_.size() : nl;
        line.append(buf_, pos_, end - pos_);
        pos_ = end;
        if (nl != std::string::npos) {
            ++pos_;
            break;
        }
    }
    if (shared_) give_back();
    if (!any) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++line_;
    // The screen shows the typed answer and its line end.
    c.cells.write(line);
    c.cells.put('\n');
    c.cell_pending = false;
    if (c.echoed) c.line_pending = false;
    return line;
}

}  // namespace

void record(std::string_view rec) {
    emit(rec);
}

void open_record(std::string_view rec) {
    emit(rec);
}

void records(const Records& r) {
    for (size_t k = 0; k < r.lines.size(); ++k) {
        if (r.open && k + 1 == r.lines.size())
            open_record(r.lines[k]);
        else
            record(r.lines[k]);
    }
}

void write(std::string_view fmt, std::span<const Item> items) {
    records(format(fmt, items));
}

void list_text(std::string_view text) {
    std::string r(" ");
    r += text;
    record(r);
}

std::optional<std::string> read_line() {
    return state().in.next();
}

std::string ask_line() {
    std::optional<std::string> line = read_line();
    if (!line) error_stop("end of standard input at a question");
    return *line;
}

char answer_char(const std::string& line) {
    return line.empty() ? ' ' : line[0];
}

std::vector<Item> read_list(std::string_view kinds) {
    QuestionSource q;
    return rt::read_list(q, kinds);
}

void clear_screen() {
    Console& c = state();
    c.cells.clear_screen();
    c.cell_pending = false;
    if (c.tty) {
        c.line_pending = false;
        set_terminal_colours(c);
        c.out += "\x1b[2J\x1b[H";
        c.ansi_used = true;
    }
}

void set_text_position(int row, int col) {
    Console& c = state();
    c.cells.gotoxy(col, row);
    if (c.tty) {
        c.out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
        c.ansi_used = true;
    }
}

void out_text(std::string_view text) {
    Console& c = state();
    c.cells.write(text);
    c.cell_pending = true;
    if (c.tty) {
        // The terminal shows the same screen: the next record starts on a new line there too.
        c.line_pending = true;
        stream_text(c, text);
    }
}

void set_text_colour(int colour) {
    state().cells.text_colour(colour);
}

void set_background_colour(int colour) {
    state().cells.background_colour(colour);
}

void cursor(bool on) {
    Console& c = state();
    c.cells.cursor_visible(on);
    if (c.tty) {
        c.out += on ? "\x1b[?25h" : "\x1b[?25l";
        c.ansi_used = true;
    }
}

pc::TextCells& cells() {
    return state().cells;
}

pc::LineSource& input() {
    return state().in;
}

void share_input() {
    state().in.share();
}

void flush() {
    write_out(state().out);
}

}  // namespace rt::con
