/*
 * Tests the DOS-style file layer against a real directory: names matched in any case, line
 * reading, and files that appear complete or not at all. The fixture gives each of its tests a
 * fresh working directory, because the layer takes bare names only. Tests plant files with put,
 * run InFile or OutFile on them, then check bytes, modes and the directory listing, where a
 * leftover temporary file would show. The line-splitting test works from text in memory and needs
 * no fixture.
 */
#include "platform/dosfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Each test runs in a working directory of its own.
class DosFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "dosfileXXXXXX";
        // mkdtemp overwrites the X's in place, so tmpl holds the real directory name afterwards.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the directory before deleting it, so the process never stands in a removed one.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Runs `body` with files limited to `bytes` (a full disk for the writes of the test).
    template <class Body>
    static void size_limited(rlim_t bytes, Body body) {
        struct rlimit old;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Writing past the limit raises SIGXFSZ, which by default kills the process; ignored, the
        // write fails with an error instead.
        auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // Only the soft limit is lowered, since an ordinary user could not raise a lowered hard
        // limit again.
        small.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // A failed ASSERT inside a lambda body returns from the lambda only, so the limit and the
        // handler are still restored.
        body();
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, old_handler);
    }
    // lstat reports a link as itself, so a link left in place is not mistaken for a regular file.
    // A missing name gives 0.
    static mode_t mode(const std::string& name) {
        struct stat st;
        return ::lstat(name.c_str(), &st) == 0 ? st.st_mode : 0;
    }
    static std::vector<std::string> entries() {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(".")) v.push_back(e.path().filename());
        // Directory order is unspecified; sorting lets the tests compare whole lists.
        std::sort(v.begin(), v.end());
        return v;
    }
    fs::path dir_, old_;
};

TEST_F(DosFile, ALargeFileIsWrittenWhole) {
    auto out = pc::OutFile::create_new("CRTEZB.AUX");
    ASSERT_TRUE(out);
    std::string want;
    for (int i = 0; i < 5000; ++i) {
        // Record lengths vary, with 0 to 89 dots added, so line ends do not keep to one offset
        // within a block. For i = 91 the record is " 1 4720629.".
        const std::string rec = " 1 4" + std::to_string(i * 7919) + std::string(i % 90, '.');
        out->line(rec);
        want += rec + "\r\n";
    }
    out->raw(std::string(70000, 'x'));  // more than is held back at a time, in one piece
    want += std::string(70000, 'x');
    ASSERT_TRUE(out->close());
    EXPECT_EQ(get("CRTEZB.AUX"), want);
}

TEST_F(DosFile, WrittenUpperCaseIsFoundByAnyCase) {
    auto out = pc::OutFile::create_new("CRTEZ.AUX");
    ASSERT_TRUE(out);
    out->line(" 0.00");
    ASSERT_TRUE(out->close());
    EXPECT_EQ(get("CRTEZ.AUX"), " 0.00\r\n");
    // resolve gives the name as it stands on disk, while name() below keeps the spelling that was
    // asked for.
    EXPECT_EQ(pc::resolve("crtez.AUX"), "CRTEZ.AUX");
    EXPECT_TRUE(pc::exists("Crtez.aux"));
    auto in = pc::InFile::open("crtez.AUX");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->name(), "crtez.AUX");
    EXPECT_EQ(in->next(), " 0.00");
    EXPECT_EQ(in->line_no(), 1);
    EXPECT_TRUE(in->at_end());
    EXPECT_FALSE(in->next());
    in->rewind();
    EXPECT_EQ(in->next(), " 0.00");
}

TEST_F(DosFile, ResolvePrefersTheExactNameThenTheFirstInByteOrder) {
    put("point.aux", "a");
    put("Point.AUX", "b");
    EXPECT_EQ(pc::resolve("point.aux"), "point.aux");
    EXPECT_EQ(pc::resolve("POINT.AUX"), "Point.AUX");  // 'P' sorts before 'p'
    // A name that is only the beginning of an entry does not match it.
    EXPECT_FALSE(pc::resolve("POINT.AU"));
    EXPECT_FALSE(pc::resolve("MISSING.AUX"));
}

TEST_F(DosFile, NamesWithADirectoryPartAreRefused) {
    fs::create_directory("sub");
    put("sub/A.AUX", "x");
    EXPECT_FALSE(pc::resolve("sub/A.AUX"));
    EXPECT_FALSE(pc::InFile::open("sub/A.AUX"));
    EXPECT_FALSE(pc::OutFile::create_new("sub/B.AUX"));
    EXPECT_FALSE(pc::OutFile::replace("../B.AUX"));
    EXPECT_FALSE(pc::resolve(""));
    EXPECT_FALSE(pc::InFile::open("sub"));  // a directory is no file
}

TEST_F(DosFile, CreateNewFailsWhileAnyCaseVariantExists) {
    put("CRTEZ.AUX", "old\r\n");
    EXPECT_FALSE(pc::OutFile::create_new("Crtez.aux"));
    EXPECT_FALSE(pc::OutFile::create_new("CRTEZ.AUX"));
    EXPECT_EQ(get("CRTEZ.AUX"), "old\r\n");
    // A refused creation must leave neither a changed file nor an extra entry.
    EXPECT_EQ(entries(), std::vector<std::string>{"CRTEZ.AUX"});
}

TEST_F(DosFile, ReplaceKeepsTheExistingEntrysName) {
    put("point.aux", "0.1\r\n0.2\r\n0.3\r\n");
    ::chmod("point.aux", 0640);
    auto out = pc::OutFile::replace("POINT.AUX");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->name(), "POINT.AUX");
    out->line("  0.5000E+00");
    // Until it is closed the old file stands as it was, beside the one being written.
    EXPECT_EQ(get("point.aux"), "0.1\r\n0.2\r\n0.3\r\n");
    // The second entry is the replacement being written; close puts it in the old one's place,
    // under the old spelling and with the old permissions.
    EXPECT_EQ(entries().size(), 2u);
    ASSERT_TRUE(out->close());
    EXPECT_EQ(entries(), std::vector<std::string>{"point.aux"});
    EXPECT_EQ(get("point.aux"), "  0.5000E+00\r\n");
    EXPECT_EQ(mode("point.aux") & 0777, 0640u);

    auto fresh = pc::OutFile::replace("IZVOZ.AUX");
    ASSERT_TRUE(fresh);
    fresh->raw("12");
    ASSERT_TRUE(fresh->close());
    EXPECT_EQ(get("IZVOZ.AUX"), "12");
    // umask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
    // 022 the new file has mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(mode("IZVOZ.AUX") & 0777, 0666u & ~mask);
}

TEST_F(DosFile, RemoveFollowsTheCaseBlindName) {
    put("adjust.aux", "old");
    EXPECT_TRUE(pc::remove_file("Adjust.Aux"));
    // The first call removed the only match, so the second finds nothing.
    EXPECT_FALSE(pc::remove_file("ADJUST.AUX"));
    EXPECT_TRUE(entries().empty());
}

TEST(DosFileLines, LineEndsCtrlZAndLastLine) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // CRs before a line end or at the end of the text are dropped, and each one inside a line
    // becomes a space: "1\r\r2\r\na\rb\r\r" gives "1  2" and "a b". Ctrl-Z stops reading even in
    // mid-line, yet the text before it still counts as a line.
    const Case cases[] = {
        {"CR LF", "a b\r\n\r\nc\r\n", {"a b", "", "c"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"no final line end", "a\r\nlast", {"a", "last"}},
        {"lone CR at the end", "a\r\nb\r", {"a", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "b"}},
        {"CR inside a line", "1.0\r2.0\r\n", {"1.0 2.0"}},
        {"CRs inside lines", "1\r\r2\r\na\rb\r\r", {"1  2", "a b"}},
        {"Ctrl-Z ends the data", "a\r\nb\x1a\r\nc\r\n", {"a", "b"}},
        {"Ctrl-Z first",
         "\x1a"
         "a\r\n",
         {}},
        {"empty", "", {}},
        {"one empty line", "\r\n", {""}},
    };
    for (const Case& c : cases) {
        auto in = pc::InFile::from_text("T.AUX", c.text);
        std::vector<std::string> got;
        while (auto l = in->next()) got.push_back(*l);
        EXPECT_EQ(got, c.lines) << c.what;
        // The call that finds no more lines must not raise the number: after three lines it stays
        // 3.
        EXPECT_EQ(in->line_no(), static_cast<long>(c.lines.size())) << c.what;
        // The views give the same lines again.
        in->rewind();
        got.clear();
        while (auto l = in->next_view()) got.emplace_back(*l);
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

TEST_F(DosFile, AFailedOrAbandonedReplacementLeavesTheOldFile) {
    const std::string old = "  0.1000E+01\r\n";
    struct Case {
        const char* what;
        bool full, close;
    };
    for (const Case c :
         {Case{"the disk fills", true, true}, Case{"dropped unclosed", false, false}}) {
        SCOPED_TRACE(c.what);
        put("POINT.AUX", old);
        bool closed = true;
        // Each line takes 14 bytes with its CR LF, so the second one crosses the 20-byte limit. In
        // the other case nothing fails, and out is destroyed at the end of the lambda without a
        // close.
        size_limited(c.full ? 20 : RLIM_INFINITY, [&] {
            auto out = pc::OutFile::replace("point.aux");
            ASSERT_TRUE(out);
            for (int i = 0; i < 1000; ++i) out->line("  0.5000E+00");
            if (c.close) closed = out->close();
            EXPECT_EQ(out->ok(), !c.full);
        });
        // closed keeps its initial true when close is not called, so this checks only the full
        // disk.
        EXPECT_FALSE(closed && c.close);
        EXPECT_EQ(get("POINT.AUX"), old);
        EXPECT_EQ(entries(), std::vector<std::string>{"POINT.AUX"});
    }
}

TEST_F(DosFile, LinksUnderTheNameAreReplacedNeverWrittenThrough) {
    fs::create_directory("sub");
    put("sub/TARGET", "kept\r\n");
    fs::create_symlink("sub/TARGET", "REARR.AUX");
    // This link dangles: writing through it would create sub/NONE, which is checked below.
    fs::create_symlink("sub/NONE", "CONFLX.AUX");
    for (const char* name : {"rearr.aux", "CONFLX.AUX"}) {
        auto out = pc::OutFile::replace(name);
        ASSERT_TRUE(out) << name;
        out->line("new");
        ASSERT_TRUE(out->close()) << name;
    }
    EXPECT_EQ(get("sub/TARGET"), "kept\r\n");
    EXPECT_FALSE(fs::exists("sub/NONE"));
    for (const char* name : {"REARR.AUX", "CONFLX.AUX"}) {
        EXPECT_TRUE(S_ISREG(mode(name))) << name;
        EXPECT_EQ(get(name), "new\r\n") << name;
    }
    // A new file is never made through a link either, a dangling one included.
    fs::create_symlink("sub/MADE", "CRTEZ.AUX");
    // The link itself occupies the name, although its target does not exist.
    EXPECT_FALSE(pc::OutFile::create_new("CRTEZ.AUX"));
    EXPECT_FALSE(fs::exists("sub/MADE"));
}

TEST_F(DosFile, ReplaceRefusesADirectoryAndAReadOnlyFile) {
    fs::create_directory("REARR.AUX");
    EXPECT_FALSE(pc::OutFile::replace("REARR.AUX"));
    put("POINT.AUX", "old");
    ::chmod("POINT.AUX", 0444);
    // Root passes permission checks, so the refusal can be expected only of other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(pc::OutFile::replace("POINT.AUX"));
    }
    EXPECT_EQ(get("POINT.AUX"), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"POINT.AUX", "REARR.AUX"}));
}

TEST_F(DosFile, OnlyARegularFileIsAnInputAndNothingWaits) {
    // Opening a FIFO that has no writer would wait for good: the alarm ends a test that does.
    ASSERT_EQ(::mkfifo("CRTEZ.AUX", 0644), 0);
    fs::create_directory("IZVOR.AUX");
    // A link is judged by what it leads to: this one reaches a device that never ends, the one
    // below a regular file.
    fs::create_symlink("/dev/zero", "REZUL.AUX");
    put("sub.dat", "1 2\r\n");
    fs::create_symlink("sub.dat", "POINT.AUX");
    ::alarm(20);
    for (const char* name : {"crtez.AUX", "izvor.AUX", "rezul.AUX"})
        EXPECT_FALSE(pc::InFile::open(name)) << name;
    ::alarm(0);
    // A link to a regular file is a good input.
    const auto linked = pc::InFile::open("point.AUX");
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->next(), "1 2");
}

TEST_F(DosFile, FailedCreateNewLeavesNoPartialFile) {
    // A file size limit makes the write fail part way.
    bool opened = false, closed = true;
    // A line here is 28 bytes with its end, so not even the first fits into 10.
    size_limited(10, [&] {
        auto out = pc::OutFile::create_new("CRTEZB.AUX");
        opened = out != nullptr;
        if (!opened) return;
        for (int i = 0; i < 1000; ++i) out->line("  0.00  0.00  1.00  1.00 1");
        closed = out->close();
    });
    // Checked outside the lambda, where a failed ASSERT ends the test itself; without this, a file
    // never opened would look like one cleaned up.
    ASSERT_TRUE(opened);
    EXPECT_FALSE(closed);
    // A partial file left behind would also block the next create_new of that name.
    EXPECT_FALSE(pc::exists("CRTEZB.AUX"));
}

}  // namespace
