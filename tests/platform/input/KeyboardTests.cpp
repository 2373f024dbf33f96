// The keyboard's per-frame state: a press is "down" for one frame and held until released, a
// repeat of a held key is not a new press, and a lost focus releases what is held.
#include "platform/input/Keyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {
namespace {

struct KeyEvent {
    Key key;
    bool down;
};
struct KeyFrameCase {
    const char* name;
    std::vector<std::vector<KeyEvent>> frames;  // the events fed in each frame
    bool down, held, up;                        // Key::Left at the end of the last frame
};
void PrintTo(const KeyFrameCase& c, std::ostream* os) { *os << c.name; }

class KeyboardFrameTest : public ::testing::TestWithParam<KeyFrameCase> {};

TEST_P(KeyboardFrameTest, TheLastFrameReadsAsExpected) {
    const KeyFrameCase c = GetParam();
    KeyboardState state;
    for (const auto& events : c.frames) {
        state.BeginFrame();
        for (const KeyEvent& e : events) state.Feed(e.key, e.down);
    }
    EXPECT_EQ(state.keyDown(Key::Left), c.down);
    EXPECT_EQ(state.key(Key::Left), c.held);
    EXPECT_EQ(state.keyUp(Key::Left), c.up);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KeyboardFrameTest,
    ::testing::Values(
        KeyFrameCase{"Pressed", {{{Key::Left, true}}}, true, true, false},
        KeyFrameCase{"HeldNextFrame", {{{Key::Left, true}}, {}}, false, true, false},
        KeyFrameCase{"RepeatIsNoNewPress", {{{Key::Left, true}}, {{Key::Left, true}}}, false, true, false},
        KeyFrameCase{"Released", {{{Key::Left, true}}, {{Key::Left, false}}}, false, false, true},
        KeyFrameCase{"TappedWithinAFrame", {{{Key::Left, true}, {Key::Left, false}}}, true, false, true},
        KeyFrameCase{"ReleaseOfAKeyNeverPressed", {{{Key::Left, false}}}, false, false, false},
        KeyFrameCase{"OtherKeysLeaveItAlone", {{{Key::Right, true}, {Key::A, true}}}, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardTest, LosingFocusReleasesEveryHeldKey) {
    KeyboardState state;
    state.BeginFrame();
    state.Feed(Key::Left, true);
    state.Feed(Key::Space, true);
    state.BeginFrame();
    state.ReleaseAll();
    EXPECT_FALSE(state.key(Key::Left));
    EXPECT_FALSE(state.key(Key::Space));
    EXPECT_TRUE(state.keyUp(Key::Left));
    EXPECT_TRUE(state.keyUp(Key::Space));
    EXPECT_FALSE(state.keyUp(Key::Right)) << "a key that was not held is not released";
    // Out-of-range keys are ignored rather than written past the table.
    state.Feed(static_cast<Key>(200), true);
    state.Feed(Key::Count, true);
    EXPECT_FALSE(state.key(Key::Escape));
}

}  // namespace
}  // namespace engine
