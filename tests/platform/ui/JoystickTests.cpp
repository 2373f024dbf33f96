// The on-screen joystick: a press puts the base under the finger, the drag reads as -1..1 per
// axis (up is +y), clamped to the handle's range, zero inside the dead zone; lifting the finger
// or Reset() zeroes it, and the joystick enabled last is the shared one.
#include <gtest/gtest.h>

#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        Screen::SetSize(1080, 1920);
        GameObject* canvasObject = world.CreateGameObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
        canvas->scaleFactor = 1.f;
        GameObject* area = world.CreateGameObject("Area", &canvasObject->transform());
        area->AddComponent<RectTransform>();
        GameObject* base = world.CreateGameObject("Base", &area->transform());
        base->AddComponent<RectTransform>()->sizeDelta = {200.f, 200.f};
        GameObject* handle = world.CreateGameObject("Handle", &base->transform());
        handle->AddComponent<RectTransform>();
        stick = area->AddComponent<Joystick>();
        stick->base = base;
        stick->handle = handle;
        stick->handleRange = 100.f;
        world.RunStarts();
    }
    ~JoystickTest() override { Screen::Reset(); }
    PointerEvent At(float x, float y) {
        PointerEvent e;
        e.position = {x, y};
        return e;
    }

    World world;
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, TheDragReadsAsADirectionClampedToTheRange) {
    EXPECT_EQ(Joystick::Current(), stick);
    stick->OnPointerDown(At(300.f, 1500.f));
    EXPECT_EQ(stick->Direction(), Vector2(0.f, 0.f));
    struct Case {
        Vector2 finger;  // screen pixels, y down
        Vector2 expected;
    };
    const Case cases[] = {
        {{300.f, 1450.f}, {0.f, 0.5f}},         // up half the range
        {{400.f, 1500.f}, {1.f, 0.f}},          // right, the whole range
        {{300.f, 1800.f}, {0.f, -1.f}},         // down, far past the range
        {{305.f, 1500.f}, {0.f, 0.f}},          // inside the dead zone
        {{600.f, 1200.f}, {0.7071f, 0.7071f}},  // diagonal, clamped to the circle
    };
    for (const Case& c : cases) {
        stick->OnDrag(At(c.finger.x, c.finger.y));
        EXPECT_NEAR(stick->Direction().x, c.expected.x, 1e-3f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->Direction().y, c.expected.y, 1e-3f) << c.finger.x << "," << c.finger.y;
    }
    EXPECT_NEAR(glm::length(stick->handle->GetComponent<RectTransform>()->anchoredPosition), 100.f, 1e-3f);
    stick->OnPointerUp(At(600.f, 1200.f));
    EXPECT_EQ(stick->Direction(), Vector2(0.f, 0.f));
}

TEST_F(JoystickTest, ResetRecentresTheHandleAndIgnoresTheRestOfThatTouch) {
    stick->OnPointerDown(At(500.f, 1500.f));
    stick->OnDrag(At(500.f, 1400.f));
    EXPECT_NEAR(stick->Direction().y, 1.f, 1e-3f);
    stick->Reset();
    EXPECT_EQ(stick->Direction(), Vector2(0.f, 0.f));
    EXPECT_EQ(stick->handle->GetComponent<RectTransform>()->anchoredPosition, Vector2(0.f, 0.f));
    stick->OnDrag(At(500.f, 1300.f));
    EXPECT_EQ(stick->Direction(), Vector2(0.f, 0.f)) << "the finger must come down again";
}

}  // namespace
}  // namespace engine
