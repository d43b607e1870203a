// The headless host's input script and the key names it uses.
#include "platform/host/script.h"

#include <gtest/gtest.h>

#include "platform/keymap.h"

namespace {

// std::get throws if the event holds another type, so a misplaced event fails the test instead of
// comparing wrong data.
pc::Key key_of(const pc::Event& e) {
    return std::get<pc::KeyEvent>(e).key;
}

TEST(InputScript, EntriesBecomeEvents) {
    pc::Script s = pc::parse_script(
        "# a comment\n"
        "key a Enter Shift+B Alt+I Alt+Enter F2 PgDn\r\n"
        "\n"
        "text Hi 1.\n"
        "mouse 100 50   # to a place\n"
        "move -3 4\n"
        "click left\n"
        "press right\n"
        "release right\n"
        "snapshot first\n"
        "snapshot\n");
    ASSERT_EQ(s.error, "");
    // Seven named keys, five typed characters, two moves, a click as down and up, a press and a
    // release, and two marks. Comments and blank lines add nothing. The check is fatal because
    // fixed indexes follow.
    ASSERT_EQ(s.events.size(), 7u + 5u + 2u + 2u + 2u + 2u);
    // Each entry is character, scan code, shift state. Keys without a character, and Alt
    // combinations, carry 0. The capital H from the text entry brings the left shift with it, as
    // if typed.
    const pc::Key keys[] = {{'a', 30, 0},
                            {13, 28, 0},
                            {'B', 48, pc::shift_left},
                            {0, 23, pc::shift_alt},
                            {0, 28, pc::shift_alt},
                            {0, 60, 0},
                            {0, 81, 0},
                            {'H', 35, pc::shift_left},
                            {'i', 23, 0},
                            {' ', 57, 0},
                            {'1', 2, 0}};
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(key_of(s.events[i]), keys[i]) << i;
    EXPECT_EQ(key_of(s.events[11]), (pc::Key{'.', 52, 0}));
    auto m = std::get<pc::MouseMove>(s.events[12]);
    EXPECT_FALSE(m.relative);
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.y, 50);
    auto r = std::get<pc::MouseMove>(s.events[13]);
    EXPECT_TRUE(r.relative);
    EXPECT_EQ(r.x, -3);
    EXPECT_EQ(r.y, 4);
    // One click entry fills two slots: the button goes down at index 14 and up at 15.
    auto b = std::get<pc::MouseButton>(s.events[14]);
    EXPECT_EQ(b.button, 0);
    EXPECT_TRUE(b.down);
    EXPECT_FALSE(std::get<pc::MouseButton>(s.events[15]).down);
    EXPECT_EQ(std::get<pc::MouseButton>(s.events[16]).button, 1);
    EXPECT_EQ(std::get<pc::SnapshotMark>(s.events[18]).name, "first");
    // An unnamed mark keeps an empty name here; the numbered file name is chosen later, when the
    // snapshot is written.
    EXPECT_EQ(std::get<pc::SnapshotMark>(s.events[19]).name, "");
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"key a\nkey Foo\n", "line 2: unknown key 'Foo'"},
        {"key\n", "line 1: key without a name"},
        {"mouse 1\n", "line 1: mouse needs two whole numbers"},
        {"move 1 x\n", "line 1: move needs two whole numbers"},
        {"click middle\n", "line 1: click needs left or right"},
        {"snapshot ../x\n", "line 1: a snapshot name is a plain file name"},
        {"wait 3\n", "line 1: unknown entry 'wait'"},
        {"text \xE9\n", "line 1: no key types '\xE9'"},
    };
    for (const Case& c : cases) EXPECT_EQ(pc::parse_script(c.text).error, c.error) << c.text;
}

TEST(KeyNames, ModifiersAndLocks) {
    // Caps Lock and Shift cancel out for the letter, yet both bits stay in the shift state.
    // Function keys move to another scan code range with each modifier: F1 is 84 with Shift and 94
    // with Ctrl, and Alt+F10 is 113. A character such as ? implies the left shift by itself.
    struct Case {
        const char* name;
        int ch, scan, shift;
    } cases[] = {
        {"Ctrl+a", 1, 30, pc::shift_ctrl},
        {"Caps+q", 'Q', 16, pc::shift_caps},
        {"Caps+Shift+q", 'q', 16, pc::shift_caps | pc::shift_left},
        {"RShift+Tab", 0, 15, pc::shift_right},
        {"Num+KP5", '5', 76, pc::shift_num},
        {"KP*", '*', 55, 0},
        {"Shift+F1", 0, 84, pc::shift_left},
        {"Ctrl+F1", 0, 94, pc::shift_ctrl},
        {"Alt+F10", 0, 113, pc::shift_alt},
        {"Space", ' ', 57, 0},
        {"?", '?', 53, pc::shift_left},
        {"Ctrl+Backspace", 127, 14, pc::shift_ctrl},
    };
    for (const Case& c : cases) {
        // Two steps: the name gives a key press, then the press gives the BIOS key. Either may be
        // empty, so each is asserted before it is dereferenced.
        auto p = pc::key_from_name(c.name);
        ASSERT_TRUE(p) << c.name;
        auto k = pc::bios_key(*p);
        ASSERT_TRUE(k) << c.name;
        EXPECT_EQ(*k, (pc::Key{static_cast<uint8_t>(c.ch), static_cast<uint8_t>(c.scan),
                               static_cast<uint8_t>(c.shift)}))
            << c.name;
    }
    EXPECT_FALSE(pc::key_from_name("Enterr"));
    // The name itself is known, so the dereference holds; it is the translation to a BIOS key that
    // gives nothing, whereas Num+KP5 above gives '5'.
    EXPECT_FALSE(pc::bios_key(*pc::key_from_name("KP5")));  // without Num Lock: nothing
}

}  // namespace
