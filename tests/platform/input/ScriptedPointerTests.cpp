// The scripted pointer plays each action on its frame, in order, and drags in even steps.
#include <gtest/gtest.h>

#include "platform/input/ScriptedPointer.h"

using namespace engine;

namespace {

// Steps a ScriptedPointer against an InputState of its own and reads the buttons, position and
// movement after each step. Each frame calls BeginFrame and then Step, since Step feeds the frame
// that BeginFrame has just opened. The state is local to each test, so no reset is needed.
TEST(ScriptedPointer, PlaysItsActionsOnTheirFrames) {
    InputState input;
    ScriptedPointer pointer;
    // The drag covers frames 3 to 6, four steps from (10, 10) to (50, 30), so each moves by (10,
    // 5).
    pointer.PressAt(2, {10, 10}).DragTo(3, 6, {50, 30}).ReleaseAt(7);

    struct Expected {
        bool down, held, up;
        Vector2 position;
        float deltaX;
    };
    // The index is the frame number, starting at 0.
    const Expected frames[] = {
        {false, false, false, {0, 0}, 0},   {false, false, false, {0, 0}, 0},   {true, true, false, {10, 10}, 0},
        {false, true, false, {20, 15}, 10}, {false, true, false, {30, 20}, 10}, {false, true, false, {40, 25}, 10},
        {false, true, false, {50, 30}, 10}, {false, false, true, {50, 30}, 0},  {false, false, false, {50, 30}, 0},
    };
    for (int f = 0; f < static_cast<int>(std::size(frames)); ++f) {
        input.BeginFrame();
        pointer.Step(input);
        const Expected& e = frames[f];
        EXPECT_EQ(input.buttonDown(0), e.down) << "frame " << f;
        EXPECT_EQ(input.button(0), e.held) << "frame " << f;
        EXPECT_EQ(input.buttonUp(0), e.up) << "frame " << f;
        EXPECT_EQ(input.position(), e.position) << "frame " << f;
        EXPECT_FLOAT_EQ(input.frameDelta().x, e.deltaX) << "frame " << f;
    }
    EXPECT_TRUE(pointer.done());
}

TEST(ScriptedPointer, ActionsOfOneFrameKeepTheirOrderAndLateOnesPlayAtOnce) {
    InputState input;
    ScriptedPointer pointer;
    // The first step is frame 0 and plays nothing; the second plays the press and then the
    // release, which leaves the button up.
    pointer.PressAt(1, {5, 5}).ReleaseAt(1);
    input.BeginFrame();
    pointer.Step(input);
    input.BeginFrame();
    pointer.Step(input);
    EXPECT_TRUE(input.buttonDown(0));
    EXPECT_TRUE(input.buttonUp(0));
    EXPECT_FALSE(input.button(0));

    pointer.PressAt(0, {1, 1});  // frame 0 is past: plays on the next step
    // Adding an action to a script that has run out makes it unfinished again.
    EXPECT_FALSE(pointer.done());
    input.BeginFrame();
    pointer.Step(input);
    EXPECT_TRUE(input.button(0));
    // Three steps were taken; the late action did not turn the count back.
    EXPECT_EQ(pointer.frame(), 3);
}

}  // namespace
