#include "platform/dosfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool rename_over(std::string_view from, std::string_view to) {
    auto src = resolve(from);
    if (!src || !plain_name(to)) return false;
    std::string dst = resolve(to).value_or(std::string(to));
    return ::rename(src->c_str(), dst.c_str()) == 0;
}

// ---- InFile

InFile::InFile(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {
    size_t z = text_.find(ctrl_z);
    if (z != std::string::npos) text_.resize(z);
}

std::unique_ptr<InFile> InFile::open(std::string_view name) {
    auto path = resolve(name);
    if (!path) return nullptr;
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    std::string text;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[65536];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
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

std::optional<std::string> InFile::next() {
    if (at_end()) return std::nullopt;
    size_t start = pos_;
    size_t nl = text_.find('\n', start);
    size_t end = nl == std::string::npos ? text_.size() : nl;
    pos_ = nl == std::string::npos ? text_.size() : nl + 1;
    ++line_;
    // CR LF ends a line as LF does; a CR left inside a line becomes a blank, so no CR ever
    // reaches a value or a label and the columns stay where they were.
    while (end > start && text_[end - 1] == '\r') --end;
    std::string s = text_.substr(start, end - start);
    for (size_t cr = s.find('\r'); cr != std::string::npos; cr = s.find('\r', cr + 1)) s[cr] = ' ';
    return s;
}

// ---- OutFile

std::unique_ptr<OutFile> OutFile::create_new(std::string_view name) {
    if (!plain_name(name) || exists(name)) return nullptr;
    std::string path(name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(path.c_str());
        return nullptr;
    }
    auto out = std::unique_ptr<OutFile>(new OutFile(path, path, f));
    out->created_ = true;
    return out;
}

std::unique_ptr<OutFile> OutFile::replace(std::string_view name) {
    if (!plain_name(name)) return nullptr;
    std::string path = resolve(name).value_or(std::string(name));
    std::FILE* f = std::fopen(path.c_str(), "wbe");
    if (!f) return nullptr;
    return std::unique_ptr<OutFile>(new OutFile(std::string(name), path, f));
}

OutFile::~OutFile() {
    close();
}

void OutFile::raw(std::string_view bytes) {
    if (!f_ || !ok_) {
        ok_ = false;
        return;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size())
        ok_ = false;
}

void OutFile::line(std::string_view text) {
    raw(text);
    raw("\r\n");
}

bool OutFile::close() {
    if (!f_) return ok_;
    if (std::fflush(f_) != 0) ok_ = false;
    if (std::fclose(f_) != 0) ok_ = false;
    f_ = nullptr;
    // A new file that could not be written whole is not left behind half written.
    if (!ok_ && created_) ::unlink(path_.c_str());
    return ok_;
}

}  // namespace pc
