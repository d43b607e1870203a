// The real window on a private X server: keys typed with xdotool reach the program with their
// codes, and a screenshot of the window shows the framebuffer, scaled. Skipped where Xvfb,
// xdotool or ImageMagick's import are not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/snapshot.h"
#include "tests/xsession.h"

namespace {

struct Ppm {
    int width = 0, height = 0;
    std::string rgb;
};

bool read_ppm(const std::string& path, Ppm& p) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval;
    if (!(in >> magic >> p.width >> p.height >> maxval) || magic != "P6" || maxval != 255)
        return false;
    in.get();
    p.rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
    return static_cast<bool>(in.read(p.rgb.data(), static_cast<std::streamsize>(p.rgb.size())));
}

// Pixels of the framebuffer whose colour the window does not show at the centre of the
// window area that stands for them (the whole window is the 4:3 picture).
int mismatches(const pc::Framebuffer& fb, const Ppm& shot) {
    int bad = 0;
    for (int y = 0; y < fb.height; ++y)
        for (int x = 0; x < fb.width; ++x) {
            int X = static_cast<int>((x + 0.5) * shot.width / fb.width);
            int Y = static_cast<int>((y + 0.5) * shot.height / fb.height);
            const char* p = &shot.rgb[(static_cast<size_t>(Y) * shot.width + X) * 3];
            pc::Rgb want = pc::rgb_of(fb.palette[fb.at(x, y)]);
            bad += static_cast<uint8_t>(p[0]) != want.r || static_cast<uint8_t>(p[1]) != want.g ||
                   static_cast<uint8_t>(p[2]) != want.b;
        }
    return bad;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!xtest::on_path("xdotool") || !xtest::on_path("import"))
            GTEST_SKIP() << "xdotool or import is not installed";
        if (!x_.ok()) GTEST_SKIP() << "Xvfb is not available";
        dir_ = std::filesystem::temp_directory_path() /
               ("basinkit-window-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // Starts the test program in a window on `card` and gives the window's id.
    std::string start(const char* card, const char* mouse = "off") {
        EXPECT_TRUE(x_.start(BASINKIT_BIN_DIR "/pcdemo", {},
                             {{"BASINKIT_DISPLAY", "window"},
                              {"BASINKIT_CARD", card},
                              {"BASINKIT_MOUSE", mouse},
                              {"BASINKIT_SNAPSHOTS", dir_.string()}}));
        EXPECT_EQ(x_.line(20), "page text");
        std::istringstream ids(x_.output("xdotool search --sync --onlyvisible --name basinkit"));
        std::string id;
        ids >> id;
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(x_.run("xdotool windowfocus --sync " + id), 0);
        return id;
    }

    // Types keys (xdotool's names) and reads back the program's lines for them.
    std::string type(const std::string& keys, int lines) {
        EXPECT_EQ(x_.run("xdotool key --delay 20 " + keys), 0);
        std::string out;
        for (int i = 0; i < lines; ++i) {
            auto l = x_.line(10);
            if (!l) break;
            out += *l + "\n";
        }
        return out;
    }

    xtest::Session x_;
    std::filesystem::path dir_;
};

TEST_F(WindowTest, KeysArriveWithTheirCodes) {
    start("vga");
    EXPECT_EQ(type("a shift+b 7 BackSpace alt+i alt+Return Home KP_Home Up Down Left Right Prior "
                   "Next End KP_End",
                   16),
              "key 97 30 0\n"
              "key 66 48 2\n"
              "key 55 8 0\n"
              "key 8 14 0\n"
              "key 0 23 8\n"
              "key 0 28 8\n"
              "key 0 71 0\n"
              "key 0 71 0\n"
              "key 0 72 0\n"
              "key 0 80 0\n"
              "key 0 75 0\n"
              "key 0 77 0\n"
              "key 0 73 0\n"
              "key 0 81 0\n"
              "key 0 79 0\n"
              "key 0 79 0\n");
    EXPECT_EQ(type("Escape", 1), "key 27 1 0\n");
    EXPECT_EQ(x_.wait(10), 0);
}

TEST_F(WindowTest, TheMouseMovesInFramebufferPixels) {
    std::string id = start("vga", "on");
    ASSERT_EQ(x_.line(10), "mouse 0 320 100");  // where a reset puts it on the text screen
    ASSERT_EQ(type("Return", 2), "key 13 28 0\npage graphics\n");
    // Into the window first; whatever that reports, later moves count from there.
    x_.run("xdotool mousemove --window " + id + " 480 360");
    std::string last = "mouse 0 320 100";
    while (auto l = x_.line(1)) last = *l;
    int b, x, y;
    ASSERT_EQ(std::sscanf(last.c_str(), "mouse %d %d %d", &b, &x, &y), 3) << last;
    // The 960 x 720 window shows 640 x 480 pixels: 3 window pixels are 2 of the screen's.
    x_.run("xdotool mousemove_relative -- 30 0");
    EXPECT_EQ(x_.line(10), "mouse 0 " + std::to_string(x + 20) + " " + std::to_string(y));
    x_.run("xdotool mousemove_relative -- 0 -45");
    EXPECT_EQ(x_.line(10), "mouse 0 " + std::to_string(x + 20) + " " + std::to_string(y - 30));
    x_.run("xdotool mousedown 1");
    EXPECT_EQ(x_.line(10), "mouse 1 " + std::to_string(x + 20) + " " + std::to_string(y - 30));
    x_.run("xdotool mouseup 1");
    EXPECT_EQ(x_.line(10), "mouse 0 " + std::to_string(x + 20) + " " + std::to_string(y - 30));
    EXPECT_EQ(type("Escape", 1), "key 27 1 0\n");
    EXPECT_EQ(x_.wait(10), 0);
}

TEST_F(WindowTest, TheWindowShowsTheFramebufferScaled) {
    for (const char* card : {"vga", "ega", "hercules"}) {
        std::string id = start(card);
        for (const char* page : {"graphics", "swapped"}) {
            ASSERT_EQ(type("Return", 2), std::string("key 13 28 0\npage ") + page + "\n") << card;
            // The next key is read after the screen was presented.
            ASSERT_EQ(type("z", 1), "key 122 44 0\n") << card;
            std::string shot = (dir_ / "shot.ppm").string();
            ASSERT_EQ(x_.run("import -window " + id + " -depth 8 ppm:" + shot), 0);
            Ppm p;
            pc::Framebuffer fb;
            ASSERT_TRUE(read_ppm(shot, p));
            ASSERT_TRUE(pc::read_png((dir_ / (std::string(page) + ".png")).string(), fb));
            EXPECT_EQ(p.width * 3, p.height * 4) << card;  // a 4:3 picture
            EXPECT_EQ(mismatches(fb, p), 0) << card << " " << page;
        }
        EXPECT_EQ(type("Escape", 1), "key 27 1 0\n");
        EXPECT_EQ(x_.wait(10), 0) << card;
    }
}

}  // namespace
