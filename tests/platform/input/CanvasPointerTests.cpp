// A web page's mouse and touch events mapped onto the game's pointer: CSS pixels of the canvas
// to game pixels (device pixels, y up, inside the letterboxed game area), one finger at a time,
// and queued events fed only when the frame flushes them.
#include <gtest/gtest.h>

#include "platform/input/CanvasPointer.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

class CanvasPointerTest : public ::testing::Test {
protected:
    void SetUp() override { Input::ResetForTests(); }
    void TearDown() override { Input::ResetForTests(); }
};

TEST_F(CanvasPointerTest, CssPositionsBecomeGamePixels) {
    struct Case {
        const char* what;
        double cssWidth, cssHeight;
        int drawableWidth, drawableHeight;
        PixelRect area;
        double cssX, cssY;
        float x, y;
    };
    const Case cases[] = {
        {"same size, top-left corner", 540, 960, 540, 960, {0, 0, 540, 960}, 0, 0, 0.f, 960.f},
        {"same size, bottom-right corner", 540, 960, 540, 960, {0, 0, 540, 960}, 540, 960, 540.f, 0.f},
        {"a phone's three device pixels per CSS pixel",
         360,
         740,
         1080,
         2220,
         {0, 0, 1080, 2220},
         100,
         40,
         300.f,
         2100.f},
        {"a wide desktop page letterboxes the game", 1600, 900, 1600, 900, {547, 0, 506, 900}, 800, 450, 253.f, 450.f},
    };
    for (const Case& c : cases) {
        CanvasPointer pointer;
        pointer.SetGeometry(c.cssWidth, c.cssHeight, c.drawableWidth, c.drawableHeight, c.area);
        float x = -1.f, y = -1.f;
        pointer.ToGame(c.cssX, c.cssY, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << c.what;
        EXPECT_FLOAT_EQ(y, c.y) << c.what;
    }
}

TEST_F(CanvasPointerTest, EventsWaitForTheFrameAndKeepTheirOrder) {
    CanvasPointer pointer;
    pointer.SetGeometry(540, 960, 540, 960, {0, 0, 540, 960});
    pointer.TouchStart(7, 100, 860);
    pointer.TouchEnd(7, 120, 860);
    // Nothing reaches the game between frames: the frame's reset would lose it.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(pointer.queued(), 2u);

    Input::BeginFrame();
    pointer.Flush();
    EXPECT_EQ(pointer.queued(), 0u);
    // A tap within one frame is a press and a release, at the release's place.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 120.f);
    EXPECT_EQ(Input::mousePosition().y, 100.f);
}

TEST_F(CanvasPointerTest, OnlyTheFirstFingerDownSteers) {
    CanvasPointer pointer;
    pointer.SetGeometry(540, 960, 540, 960, {0, 0, 540, 960});
    Input::BeginFrame();
    pointer.TouchStart(1, 270, 480);
    pointer.TouchStart(2, 50, 50);  // a second finger: ignored
    pointer.TouchMove(2, 60, 60);
    pointer.TouchMove(1, 300, 480);
    pointer.Flush();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 300.f);

    Input::BeginFrame();
    pointer.TouchEnd(2, 60, 60);  // the other finger lifting does not release the pointer
    pointer.Flush();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    Input::BeginFrame();
    pointer.TouchEnd(1, 310, 480);
    pointer.TouchStart(3, 200, 480);  // a new first finger takes over after the release
    pointer.Flush();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(pointer.touchHeld());
    EXPECT_EQ(Input::mousePosition().x, 200.f);
}

TEST_F(CanvasPointerTest, ACancelledTouchOrALostPageReleasesThePointer) {
    for (const bool cancel : {true, false}) {
        Input::ResetForTests();
        CanvasPointer pointer;
        pointer.SetGeometry(540, 960, 540, 960, {0, 0, 540, 960});
        Input::BeginFrame();
        pointer.TouchStart(4, 270, 480);
        pointer.Flush();
        ASSERT_TRUE(Input::GetMouseButton(0));

        Input::BeginFrame();
        if (cancel) {
            pointer.TouchCancel(9);  // another finger's cancel changes nothing
            pointer.Flush();
            EXPECT_TRUE(Input::GetMouseButton(0));
            pointer.TouchCancel(4);
        } else {
            pointer.ReleaseAll();
        }
        pointer.Flush();
        EXPECT_FALSE(Input::GetMouseButton(0)) << (cancel ? "cancel" : "page lost");
        EXPECT_TRUE(Input::GetMouseButtonUp(0)) << (cancel ? "cancel" : "page lost");
        EXPECT_FALSE(pointer.touchHeld());
    }
}

TEST_F(CanvasPointerTest, MouseButtonsMapToTheGamesButtons) {
    CanvasPointer pointer;
    pointer.SetGeometry(540, 960, 540, 960, {0, 0, 540, 960});
    Input::BeginFrame();
    pointer.MouseDown(10, 950, 1);
    pointer.MouseMove(20, 940);
    pointer.Flush();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 20.f);
    EXPECT_EQ(Input::mousePosition().y, 20.f);
    Input::BeginFrame();
    pointer.MouseUp(20, 940, 1);
    pointer.Flush();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

}  // namespace
