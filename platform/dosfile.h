// DOS file services of the PC: every exchange file lives in the working directory and is
// named without regard to case. Lines are written with CR LF; readers take CR LF or LF,
// stop at Ctrl-Z and hand back whole lines without their line end. Only plain names (no '/')
// are accepted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The entry of the working directory that holds `name`: the exact name first, else the one
// entry that matches it without regard to case. Empty when there is none.
std::optional<std::string> resolve(std::string_view name);

bool exists(std::string_view name);
// Deletes the file found by resolve(); false when there was none or it could not be deleted.
bool remove_file(std::string_view name);

// A source of lines: a file of the working directory or the console's standard input.
// `name()` is what error reports print ("ADJUST.AUX", "standard input"); `line_no()` is the
// number of the line last handed out (0 before the first).
class LineSource {
  public:
    virtual ~LineSource() = default;
    // The next line without its line end, or nothing at the end of the data.
    virtual std::optional<std::string> next() = 0;
    // The same line as next() gives, seen where it lies until the source is read again.
    virtual std::optional<std::string_view> next_view();
    virtual const std::string& name() const = 0;
    virtual long line_no() const = 0;

  private:
    std::string held_;  // the line of the last next_view() that next() gave
};

// A text file read whole when it is opened.
class InFile final : public LineSource {
  public:
    // Opens the file that resolve(name) finds; nothing when it cannot be opened or is no
    // regular file (a FIFO, a device or a directory is refused at once, never waited on).
    static std::unique_ptr<InFile> open(std::string_view name);
    // Reads lines from a text held in memory (tests, fuzz targets); `name` is for messages.
    static std::unique_ptr<InFile> from_text(std::string_view name, std::string text);

    std::optional<std::string> next() override;
    // A view into the text held: no line is copied.
    std::optional<std::string_view> next_view() override;
    const std::string& name() const override { return name_; }
    long line_no() const override { return line_; }
    // Back to the first line (a file written and read back in one run).
    void rewind() { pos_ = 0, line_ = 0; }
    bool at_end() const;

  private:
    InFile(std::string name, std::string text);
    std::string name_;
    std::string text_;  // the contents up to the first Ctrl-Z, a CR inside a line made a blank
    size_t pos_ = 0;
    long line_ = 0;
};

// A text file being written. Every write is checked; a failed write or close is reported by
// ok() and close() so the caller can stop.
class OutFile {
  public:
    // Creates a new file named `name` (upper case as given); fails when any case variant
    // exists, a link among them.
    static std::unique_ptr<OutFile> create_new(std::string_view name);
    // Replaces the entry that resolve(name) finds, or creates `name`: the text goes to a new
    // file beside it, which close() renames over that entry once it is written whole. Until
    // then, and for good when a write fails or the OutFile is dropped without close(), the
    // old entry stays as it was. A link under the name is replaced, never written through;
    // a directory or a read-only file is refused.
    static std::unique_ptr<OutFile> replace(std::string_view name);
    ~OutFile();

    // Writes `text` and CR LF.
    void line(std::string_view text);
    // Writes bytes as they are.
    void raw(std::string_view bytes);
    bool ok() const { return ok_; }
    // Flushes and closes; false when anything failed since the file was opened. A file made
    // by create_new() whose writing failed is removed, so no half-written output is left; a
    // replacement takes the old entry's place only now, and only when all of it was written.
    bool close();
    const std::string& name() const { return name_; }

  private:
    OutFile(std::string name, std::string path, int fd)
        : name_(std::move(name)), path_(std::move(path)), fd_(fd) {}
    // Writes out what the buffer holds.
    void flush();
    // The text is written in pieces of about this size: few system calls for a large file.
    static constexpr size_t chunk = 65536;
    std::string name_;
    std::string path_;  // the directory entry made or replaced
    int fd_;            // -1 once closed
    std::string buf_;   // written, not yet handed to the system
    bool ok_ = true;
    bool created_ = false;  // made by create_new: removed again when its writing fails
    std::string temp_;      // replace(): the new file written, renamed to path_ at close()
    bool sync_ = false;     // replace() of an existing entry: synced before the rename
};

}  // namespace pc
