// Components driven by the UI pointer: CustomButton's press/release/enter/exit events and its
// visibility and touch switches, and RotateByInput turning its target and turning it back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "UiComponentTestKit.h"
#include "platform/ui/Image.h"
#include "ui/components/CustomButton.h"
#include "ui/components/RotateByInput.h"

using namespace engine;
using namespace game;
using ui_test::UiComponentTest;

namespace {

// Degrees between two orientations (Euler angles wrap, so compare rotations).
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the doubling. The absolute value is needed because q and -q are the same rotation, and the
    // cap at 1 because rounding just above it would make acos return NaN.
    return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(a, b)))));
}

// 540x960 screen, 1080x1920 canvas: canvas (0, 0) is screen (270, 480).
const Vector2 kCentre{270.f, 480.f};

// Writes the four button events into one list, so a comparison checks their order and that none
// came twice.
class CustomButtonTest : public UiComponentTest {
protected:
    // The 300-unit box is 150 pixels wide on this half-scale screen, so it reaches 75 pixels from
    // kCentre. The Image is added first so that the button can take it as its graphic.
    CustomButton* MakeCustomButton() {
        RectTransform* rt = Box(MakeCanvas(), {0, 0}, {300, 300}, "Start");
        rt->gameObject().AddComponent<Image>();
        auto* button = rt->gameObject().AddComponent<CustomButton>();
        subs += button->OnButtonDown.Subscribe([this] { events.push_back("down"); });
        subs += button->OnButtonUp.Subscribe([this] { events.push_back("up"); });
        subs += button->OnButtonEnter.Subscribe([this] { events.push_back("enter"); });
        subs += button->OnButtonExit.Subscribe([this] { events.push_back("exit"); });
        return button;
    }
    std::vector<std::string> events;
};

TEST_F(CustomButtonTest, TapRaisesEnterDownUpExit) {
    MakeCustomButton();
    Frame();
    // No pointer was over the button before, so the tap itself brings the enter ahead of the press
    // and the exit after the release.
    Tap(kCentre);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
}

TEST_F(CustomButtonTest, ReleaseOutsideStillRaisesUpAndPressOutsideRaisesNothing) {
    MakeCustomButton();
    Frame();
    Press(kCentre);
    // 200 pixels is well past the 75-pixel edge: the exit comes while the pointer is still held,
    // and the later release still goes to the button that was pressed.
    Move(kCentre + Vector2(0.f, 200.f));
    Release(kCentre + Vector2(0.f, 200.f));
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    events.clear();
    Tap(kCentre + Vector2(0.f, 300.f));
    EXPECT_TRUE(events.empty());
}

TEST_F(CustomButtonTest, HiddenOrNonInteractableImageTakesNoPointer) {
    CustomButton* button = MakeCustomButton();
    auto* image = button->GetComponent<Image>();
    ASSERT_EQ(button->graphic.Get(), image) << "the object's own image when none is set";

    struct Case {
        const char* label;
        bool visible, interactable;
        bool reacts;
    };
    const Case cases[] = {{"visible and interactable", true, true, true},
                          {"hidden", false, true, false},
                          {"not interactable", true, false, false}};
    for (const Case& c : cases) {
        // Both switches are set in each case, so nothing carries over from the case before.
        button->ToggleVisibility(c.visible);
        button->ToggleInteractable(c.interactable);
        EXPECT_EQ(image->enabled(), c.visible) << c.label;
        EXPECT_EQ(image->raycastTarget, c.interactable) << c.label;
        events.clear();
        Frame();
        Tap(kCentre);
        EXPECT_EQ(!events.empty(), c.reacts) << c.label;
    }
}

TEST_F(UiComponentTest, RotateByInputTurnsByDragAndResetsOnRelease) {
    RectTransform* area = Box(MakeCanvas(), {0, 0}, {1000, 1000}, "DragArea");
    area->gameObject().AddComponent<Image>();
    GameObject* model = world.CreateGameObject("Model");
    model->transform().SetLocalEulerAngles({0.f, 30.f, 0.f});
    auto* rotate = area->gameObject().AddComponent<RotateByInput>();
    rotate->target = &model->transform();
    rotate->speed = 10.f;
    rotate->resetRotation = true;
    // Start runs while the model still has its yaw of 30 degrees, the orientation expected back at
    // the end.
    world.RunStarts();
    Frame();

    // Sets the frame time to 0.1 s, which the turns below are multiplied by.
    Time::AdvanceFrame(0.1);
    Press(kCentre);
    // 30 pixels right per frame at speed 10 over 0.1 s: 30 degrees of yaw.
    Move(kCentre + Vector2(30.f, 0.f));
    EXPECT_NEAR(model->transform().eulerAngles().y, 60.f, 1e-3f);
    EXPECT_NEAR(model->transform().eulerAngles().x, 0.f, 1e-3f);
    // Dragging up (screen y down) pitches about the model's own right axis.
    Move(kCentre + Vector2(30.f, -20.f));
    // The pointer's x is unchanged since the last move, so yaw stays at 60; 20 pixels up at speed
    // 10 over 0.1 s gives 20 degrees of pitch.
    const Vector3 afterPitch = model->transform().localEulerAngles();
    EXPECT_NEAR(afterPitch.y, 60.f, 1e-3f);
    EXPECT_NEAR(afterPitch.x, 20.f, 1e-3f);

    Release(kCentre + Vector2(30.f, -20.f));
    Frames(5);  // halfway back
    EXPECT_GT(model->transform().localEulerAngles().y, 30.5f);
    Press(kCentre);  // pressing stops the way back
    // These frames would be enough to finish the way back, so a yaw still above 30.5 shows that
    // the press stopped it.
    Frames(20);
    EXPECT_GT(model->transform().localEulerAngles().y, 30.5f);
    Release(kCentre);
    Frames(20);
    // Compares whole rotations, since the same orientation can be written with different Euler
    // angles.
    EXPECT_LT(AngleBetween(model->transform().localRotation(), EulerToQuat({0.f, 30.f, 0.f})), 0.05f);
}

}  // namespace
