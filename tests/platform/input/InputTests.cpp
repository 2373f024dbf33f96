// The pointer state: per-frame press and release flags, held state, position, the "Mouse X/Y"
// axes, and SDL mouse and touch events mapped onto the primary pointer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/runtime/Log.h"

using namespace engine;

namespace {

// Plays short frames against the static Input state: BeginFrame opens a frame, pointer events are
// fed in, then flags, position and axes are read back. The first tests feed Input directly; the
// later ones build SDL events and pass them through FeedSdlEvent with the window's size, checking
// its return value as well. The state is shared by the whole process, so the fixture resets it
// before and after each test.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::ResetForTests(); }
    void TearDown() override { Input::ResetForTests(); }
};

// Groups the three button flags so that one comparison checks them together; the stream operator
// lets a failed check print them by name.
struct Flags {
    bool down, held, up;
    friend bool operator==(const Flags&, const Flags&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Flags& f) {
        return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << "}";
    }
};
Flags Primary() { return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)}; }

TEST_F(InputTest, PressAndReleaseInOneFrameAreDownAndUpButNotHeld) {
    Input::BeginFrame();
    Input::FeedPointerDown(10, 20);
    Input::FeedPointerUp(10, 20);
    // The release clears held but not the down flag, so a tap shorter than a frame can still be
    // seen.
    EXPECT_EQ(Primary(), (Flags{true, false, true}));
    Input::BeginFrame();
    EXPECT_EQ(Primary(), (Flags{false, false, false}));
}

TEST_F(InputTest, FlagsLastOneFrameAndHeldLastsUntilRelease) {
    struct Step {
        void (*feed)();
        Flags expected;
    };
    // The rows build on each other: each starts from the state the row before left, so their order
    // matters. An empty lambda is a frame without events.
    const Step steps[] = {
        {[] { Input::FeedPointerDown(5, 5); }, {true, true, false}},
        {[] {}, {false, true, false}},
        {[] { Input::FeedPointerMove(9, 9); }, {false, true, false}},
        {[] { Input::FeedPointerUp(9, 9); }, {false, false, true}},
        {[] {}, {false, false, false}},
        {[] { Input::FeedPointerUp(9, 9); }, {false, false, false}},  // a release without a press
    };
    int frame = 0;
    for (const Step& s : steps) {
        Input::BeginFrame();
        s.feed();
        EXPECT_EQ(Primary(), s.expected) << "frame " << frame++;
    }
    // Buttons that were never pressed read as not held, and so does a number as high as 7.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, AxesAreThisFramesMovementTimesSensitivity) {
    Input::BeginFrame();
    Input::FeedPointerDown(100, 100);  // a press is a jump, not movement
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);

    Input::BeginFrame();
    // Moves within a frame add up: x goes 100, 110, 130, which is 30, and y goes 100, 95, 90,
    // which is -10.
    Input::FeedPointerMove(110, 95);
    Input::FeedPointerMove(130, 90);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30 * InputState::DefaultSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10 * InputState::DefaultSensitivity);
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 90, 0));

    Input::BeginFrame();  // no motion this frame
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.f);

    Input::SetSensitivity(0.5f);
    Input::BeginFrame();
    // From x 130 to 134 is 4 pixels, times the sensitivity of 0.5 gives 2.
    Input::FeedPointerUp(134, 90);  // the release position is movement
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.f);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    LogCapture log;
    Input::BeginFrame();
    // Real movement is fed first, so the zero below comes from the unknown name and not from a
    // still pointer.
    Input::FeedPointerMove(50, 50);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(log.Count(spdlog::level::err, "Horizontal"), 1u);
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y down, so the pixel size is
// supplied only when the event is fed.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// SDL_Event is a union: motion and button events keep their position in different members, so the
// type decides which one is filled. The button is left in either press or release.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

TEST_F(InputTest, TheFirstFingerIsThePrimaryPointer) {
    constexpr int kW = 400, kH = 800;
    Input::BeginFrame();
    EXPECT_TRUE(FeedSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), kW, kH));
    EXPECT_EQ(Primary(), (Flags{true, true, false}));
    // x is 0.25 * 400 = 100; y is 800 - 0.75 * 800 = 200.
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));  // y counted up from the bottom

    Input::BeginFrame();
    EXPECT_FALSE(FeedSdlEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), kW, kH));  // a second finger
    EXPECT_FALSE(FeedSdlEvent(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f), kW, kH));
    EXPECT_TRUE(FeedSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f), kW, kH));
    // Only finger 7 counts: it went from x 100 to 0.5 * 400 = 200. Had finger 8 been followed, the
    // movement would differ.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 100 * InputState::DefaultSensitivity);
    // The mouse events SDL makes up from touches are not counted again.
    EXPECT_FALSE(FeedSdlEvent(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID), kW, kH));
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 200, 0));

    Input::BeginFrame();
    EXPECT_FALSE(FeedSdlEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), kW, kH));
    EXPECT_EQ(Primary(), (Flags{false, true, false}));
    EXPECT_TRUE(FeedSdlEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.75f), kW, kH));
    EXPECT_EQ(Primary(), (Flags{false, false, true}));
}

TEST_F(InputTest, MouseButtonsAndFocusLoss) {
    Input::BeginFrame();
    EXPECT_TRUE(FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 700), 400, 800));
    EXPECT_EQ(Primary(), (Flags{true, true, false}));
    // Window y runs down, so 700 in a window 800 high becomes 800 - 700 = 100.
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 100, 0));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No button-up event is fed: losing focus alone must end the press, or the button would stay
    // held. The new frame clears the down flag first, leaving only up.
    Input::BeginFrame();
    EXPECT_TRUE(FeedSdlEvent(focus, 400, 800));
    EXPECT_EQ(Primary(), (Flags{false, false, true}));
}

// A wide window shows the game between bars: pointer positions count from the game's corner,
// in drawable pixels, for the mouse and for fingers alike.
TEST_F(InputTest, PositionsAreTakenFromTheGameAreaOfALetterboxedWindow) {
    constexpr int kW = 500, kH = 280;  // a high-DPI 1000x560 drawable, the game at x 342
    constexpr float kScale = 2.f, kOriginX = 342.f;
    Input::BeginFrame();
    EXPECT_TRUE(FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 250, 70), kW, kH, kScale, kOriginX, 0.f));
    // x is 250 * 2 = 500 drawable pixels less the origin of 342, so 158; y is (280 - 70) * 2 =
    // 420.
    EXPECT_EQ(Input::mousePosition(), Vector3(500 - 342, 420, 0));
    Input::BeginFrame();
    EXPECT_TRUE(FeedSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 250, 70), kW, kH, kScale, kOriginX, 0.f));
    Input::BeginFrame();
    // The same spot as the mouse press, as fractions: 0.5 * 500 = 250 and 0.25 * 280 = 70, so the
    // expected position is the same too.
    EXPECT_TRUE(FeedSdlEvent(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f), kW, kH, kScale, kOriginX, 0.f));
    EXPECT_EQ(Input::mousePosition(), Vector3(500 - 342, 420, 0));
}

}  // namespace
