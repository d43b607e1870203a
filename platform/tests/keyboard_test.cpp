// The keyboard's two faces over one queue: BIOS keys with their shift state, and the console's
// characters (an extended key as 0, then its scan code). Keys need a host, so the checks run
// in this test binary started again on an input script (the KeysChild tests run only there).
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/runtest.h"

namespace {

TEST(Keyboard, BothFacesOfTheQueue) {
    bktest::Run run;
    run.program = "platform_tests";
    run.args = {"--gtest_filter=KeysChild.*"};
    run.env = {{"BASINKIT_KEYS_CHILD", "1"}, {"BASINKIT_INPUT", "script"}};
    run.files = {{"script", "key Home a Shift+F1 Alt+I\nkey Ctrl+a B Enter\n"}};
    bktest::RunResult r = bktest::run(run);
    // The child ends at its read beyond the script, so it never reports success itself.
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("[ RUN      ] KeysChild.CharactersAndShiftStates"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Failure"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("no more input"), std::string::npos) << r.err;
}

TEST(KeysChild, CharactersAndShiftStates) {
    if (!std::getenv("BASINKIT_KEYS_CHILD")) GTEST_SKIP() << "run by Keyboard.BothFacesOfTheQueue";
    EXPECT_EQ(pc::shift_state(), 0);
    // Home: 0, then its scan code; the pair counts as one key, waiting in between.
    EXPECT_EQ(pc::get_char(), 0);
    EXPECT_TRUE(pc::get_char_waiting());
    EXPECT_EQ(pc::get_char(), 71);
    EXPECT_EQ(pc::get_char(), 'a');
    // The BIOS face: the whole key, and the shift state that came with it.
    EXPECT_TRUE(pc::key_waiting());
    EXPECT_EQ(pc::read_key(), (pc::Key{0, 84, pc::shift_left}));
    EXPECT_EQ(pc::shift_state(), pc::shift_left);
    EXPECT_EQ(pc::read_key(), (pc::Key{0, 23, pc::shift_alt}));
    EXPECT_EQ(pc::shift_state(), pc::shift_alt);
    EXPECT_EQ(pc::get_char(), 1);  // Ctrl+A
    EXPECT_EQ(pc::shift_state(), pc::shift_ctrl);
    EXPECT_EQ(pc::get_char(), 'B');
    EXPECT_EQ(pc::shift_state(), pc::shift_left);
    EXPECT_EQ(pc::get_char(), 13);
    EXPECT_EQ(pc::shift_state(), 0);
    EXPECT_FALSE(pc::key_waiting());
    pc::read_key();  // beyond the script: the program ends here with exit code 3
    ADD_FAILURE() << "a key beyond the script was read";
}

}  // namespace
