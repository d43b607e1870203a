#include "platform/dosfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <vector>

namespace pc {
namespace {

// Exchange files live in the working directory: a name with a directory part, or one that
// names a directory itself, is never one of them.
bool plain_name(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name != "." && name != "..";
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_blind(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool entry_exists(const std::string& name) {
    struct stat st;
    return ::lstat(name.c_str(), &st) == 0;
}

constexpr char ctrl_z = '\x1a';

// A new file beside `path` under a name no one else uses (`path`, a dot and six random
// letters or digits), created exclusively, so that neither a planted link nor another
// process's file is ever written; its descriptor, or -1.
int open_temp(const std::string& path, std::string& temp) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device rd;
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    for (int tries = 0; tries < 100; ++tries) {
        temp = path + '.';
        for (int k = 0; k < 6; ++k) temp += letters[pick(rd)];
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> resolve(std::string_view name) {
    if (!plain_name(name)) return std::nullopt;
    std::string exact(name);
    if (entry_exists(exact)) return exact;
    DIR* dir = ::opendir(".");
    if (!dir) return std::nullopt;
    // Several entries that differ only in case: the first in byte order, so a run always
    // takes the same one.
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(dir))
        if (same_blind(e->d_name, name)) found.emplace_back(e->d_name);
    ::closedir(dir);
    if (found.empty()) return std::nullopt;
    return *std::min_element(found.begin(), found.end());
}

bool exists(std::string_view name) {
    return resolve(name).has_value();
}

bool remove_file(std::string_view name) {
    auto path = resolve(name);
    return path && ::unlink(path->c_str()) == 0;
}

// ---- LineSource

std::optional<std::string_view> LineSource::next_view() {
    std::optional<std::string> line = next();
    if (!line) return std::nullopt;
    held_ = std::move(*line);
    return held_;
}

// ---- InFile

InFile::InFile(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {
    size_t z = text_.find(ctrl_z);
    if (z != std::string::npos) text_.resize(z);
    // CR LF ends a line as LF does (next_view() drops the CRs before the LF); a CR left
    // inside a line becomes a blank, so no CR ever reaches a value or a label and the columns
    // stay where they were.
    for (size_t cr = text_.find('\r'); cr != std::string::npos; cr = text_.find('\r', cr)) {
        size_t after = cr + 1;
        while (after < text_.size() && text_[after] == '\r') ++after;
        if (after < text_.size() && text_[after] != '\n')
            std::fill(text_.begin() + cr, text_.begin() + after, ' ');
        cr = after;
    }
}

std::unique_ptr<InFile> InFile::open(std::string_view name) {
    auto path = resolve(name);
    if (!path) return nullptr;
    // Opened without waiting and tested before anything is read: a FIFO, a device or a
    // directory under the name is no input, and must not hold the program.
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st;
    std::string text;
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags >= 0 &&
              ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    // Read straight into the text, sized once by the file's length; a file that grows
    // meanwhile is read on to its end.
    if (ok) text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    while (ok) {
        if (got == text.size()) text.resize(2 * text.size());
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        got += static_cast<size_t>(n);
    }
    text.resize(got);
    ::close(fd);
    if (!ok) return nullptr;
    return std::unique_ptr<InFile>(new InFile(std::string(name), std::move(text)));
}

std::unique_ptr<InFile> InFile::from_text(std::string_view name, std::string text) {
    return std::unique_ptr<InFile>(new InFile(std::string(name), std::move(text)));
}

bool InFile::at_end() const {
    return pos_ >= text_.size();
}

std::optional<std::string_view> InFile::next_view() {
    if (at_end()) return std::nullopt;
    const size_t start = pos_;
    const size_t nl = text_.find('\n', start);
    size_t end = nl == std::string::npos ? text_.size() : nl;
    pos_ = nl == std::string::npos ? text_.size() : nl + 1;
    ++line_;
    while (end > start && text_[end - 1] == '\r') --end;
    return std::string_view(text_).substr(start, end - start);
}

std::optional<std::string> InFile::next() {
    std::optional<std::string_view> line = next_view();
    if (!line) return std::nullopt;
    return std::string(*line);
}

// ---- OutFile

std::unique_ptr<OutFile> OutFile::create_new(std::string_view name) {
    if (!plain_name(name) || exists(name)) return nullptr;
    std::string path(name);
    // O_EXCL alone already refuses any link under the name; O_NOFOLLOW says so.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    auto out = std::unique_ptr<OutFile>(new OutFile(path, path, fd));
    out->created_ = true;
    return out;
}

std::unique_ptr<OutFile> OutFile::replace(std::string_view name) {
    if (!plain_name(name)) return nullptr;
    std::string path = resolve(name).value_or(std::string(name));
    struct stat st;
    const bool had = ::lstat(path.c_str(), &st) == 0;
    // A directory cannot be replaced, and a file the user made read-only is not, as when
    // it was rewritten in place; any other entry (a link among them) is replaced itself.
    if (had && S_ISDIR(st.st_mode)) return nullptr;
    const bool regular = had && S_ISREG(st.st_mode);
    if (regular && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return nullptr;
    std::string temp;
    int fd = open_temp(path, temp);
    if (fd < 0) return nullptr;
    // The new file keeps the permissions of the one it replaces.
    if (regular && ::fchmod(fd, st.st_mode & 0777) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return nullptr;
    }
    auto out = std::unique_ptr<OutFile>(new OutFile(std::string(name), path, fd));
    out->temp_ = std::move(temp);
    out->sync_ = had;
    return out;
}

OutFile::~OutFile() {
    // A replacement left without close() is abandoned: the old file stays as it was.
    if (fd_ >= 0 && !temp_.empty()) ok_ = false;
    close();
}

void OutFile::flush() {
    size_t done = 0;
    while (ok_ && done < buf_.size()) {
        const ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n == 0 || errno != EINTR)
            ok_ = false;
    }
    buf_.clear();
}

void OutFile::raw(std::string_view bytes) {
    if (fd_ < 0 || !ok_) {
        ok_ = false;
        return;
    }
    buf_ += bytes;
    if (buf_.size() >= chunk) flush();
}

void OutFile::line(std::string_view text) {
    raw(text);
    raw("\r\n");
}

bool OutFile::close() {
    if (fd_ < 0) return ok_;
    flush();
    // A replacement is on the disk before it takes the old file's place (a name that held
    // nothing has nothing to lose, as a new file).
    if (sync_ && ok_ && ::fsync(fd_) != 0 && errno != EINVAL) ok_ = false;
    if (::close(fd_) != 0) ok_ = false;
    fd_ = -1;
    if (!temp_.empty()) {
        // The old entry is replaced by a complete file or not at all.
        if (ok_ && ::rename(temp_.c_str(), path_.c_str()) != 0) ok_ = false;
        if (!ok_) ::unlink(temp_.c_str());
    } else if (!ok_ && created_) {
        // A new file that could not be written whole is not left behind half written.
        ::unlink(path_.c_str());
    }
    return ok_;
}

}  // namespace pc
