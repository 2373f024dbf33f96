// Pointer dispatch: which target is top-most, what CanvasGroups block, when a press becomes a
// click, toggles, IsPointerOverUi and custom pointer handlers.
#include <string>
#include <vector>

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::test;

namespace {

// 540x960 screen, 1080x1920 canvas: canvas (0, 0) is screen (270, 480).
const Vector2 kCentre{270.f, 480.f};

TEST_F(UiTest, HigherSortingOrderCanvasTakesThePointer) {
    int low = 0, high = 0;
    Canvas* a = MakeCanvas(0, "A");
    Canvas* b = MakeCanvas(10, "B");
    // Both buttons cover the same area, so the canvas order alone decides which one gets the tap.
    MakeButton(a, {0, 0}, {300, 300}, low);
    MakeButton(b, {0, 0}, {300, 300}, high);
    Frame();
    Tap(kCentre);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    a->sortingOrder = 20;
    Frame();
    Tap(kCentre);
    EXPECT_EQ(low, 1) << "raising A's order puts it on top";
    EXPECT_EQ(high, 1);
}

TEST_F(UiTest, LaterSiblingIsOnTop) {
    int first = 0, second = 0;
    Canvas* canvas = MakeCanvas();
    Button* one = MakeButton(canvas, {0, 0}, {300, 300}, first, "One");
    MakeButton(canvas, {100, 0}, {300, 300}, second, "Two");
    Frame();
    // The scale is 0.5, so One covers x 195 to 345 and Two, shifted by 100 units, covers 245 to
    // 395. This tap at 295 hits both and the next one at 210 hits only One.
    Tap(kCentre + Vector2(25.f, 0.f));  // where both overlap
    Tap(kCentre - Vector2(60.f, 0.f));  // only One
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);

    // Sibling order is the drawing order, so moving One to the end puts it above Two without
    // changing its place on screen.
    one->transform().SetAsLastSibling();
    Frame();
    Tap(kCentre + Vector2(25.f, 0.f));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(UiTest, CanvasGroupThatDoesNotBlockLetsThePointerThrough) {
    int below = 0, above = 0;
    Canvas* back = MakeCanvas(0);
    Canvas* front = MakeCanvas(5);
    MakeButton(back, {0, 0}, {300, 300}, below);
    Button* top = MakeButton(front, {0, 0}, {300, 300}, above);
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    // The group sits on the front canvas and so covers the button below it: the pointer ignores
    // that button and reaches the canvas behind.
    group->blocksRaycasts = false;
    Frame();
    Tap(kCentre);
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);

    // The two flags do different jobs. With blocking back on and interaction off, the front button
    // absorbs the tap: it does not click, and nothing behind it does either.
    group->blocksRaycasts = true;
    group->interactable = false;
    Frame();
    Tap(kCentre);
    EXPECT_EQ(above, 0) << "not interactable";
    EXPECT_EQ(below, 1) << "but still covering what is behind";
    EXPECT_TRUE(UiInput::IsPointerOverUi());
    // The button's own flag was not touched, so this answer has to take the parent group into
    // account.
    EXPECT_FALSE(top->IsInteractable());
}

TEST_F(UiTest, ClickNeedsAReleaseInsideWithoutADragPastTheDeadZone) {
    int clicks = 0;
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, {0, 0}, {400, 400}, clicks);
    Frame();
    const float deadZone = UiInput::dragThresholdPixels();
    // The gestures below are sized from the dead zone, so they keep their meaning if it changes.
    // Above 2, the half-size wobble is a real movement of more than one pixel.
    ASSERT_GT(deadZone, 2.f);

    struct Gesture {
        const char* label;
        Vector2 moveTo, releaseAt;
        int clicks;
    };
    // The button covers 200x200 pixels around the centre, so 150 below it is outside. The drag row
    // comes back to the centre before the release, which leaves the long drag as the only reason
    // for no click.
    const Gesture gestures[] = {
        {"still", kCentre, kCentre, 1},
        {"small wobble", kCentre + Vector2(deadZone * 0.5f, 0.f), kCentre, 1},
        {"drag past the dead zone and back", kCentre + Vector2(deadZone * 3.f, 0.f), kCentre, 0},
        {"release outside", kCentre, kCentre + Vector2(0.f, 150.f), 0},
    };
    for (const Gesture& g : gestures) {
        // The button's handler counts into this variable, so it starts at zero for each gesture.
        clicks = 0;
        Press(kCentre);
        EXPECT_TRUE(button->isPressed()) << g.label;
        Move(g.moveTo);
        Release(g.releaseAt);
        EXPECT_EQ(clicks, g.clicks) << g.label;
        EXPECT_FALSE(button->isPressed()) << g.label;
    }

    clicks = 0;
    // No Frame() follows, so the flag must take effect without rebuilding the draw list.
    button->interactable = false;
    Tap(kCentre);
    EXPECT_EQ(clicks, 0) << "not interactable";
}

TEST_F(UiTest, ButtonTintsItsGraphicByState) {
    int clicks = 0;
    Canvas* canvas = MakeCanvas();
    Button* button = MakeButton(canvas, {0, 0}, {400, 400}, clicks);
    auto* image = button->GetComponent<Image>();
    Frame();
    Press(kCentre);
    EXPECT_EQ(image->tint(), button->pressedColor);
    Release(kCentre);
    EXPECT_EQ(image->tint(), button->normalColor);
    button->interactable = false;
    // Setting the field sends no pointer event and Frame() only builds the draw list, so
    // LateUpdate is called by hand to let the button apply its disabled colour.
    button->LateUpdate();
    EXPECT_EQ(image->tint(), button->disabledColor);
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsCheckmarkOnlyWhenOn) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = Box(canvas, {0, 0}, {200, 200}, "Toggle");
    rt->gameObject().AddComponent<Image>();
    RectTransform* mark = Box(rt, {0, 0}, {100, 100}, "Check");
    auto* check = mark->gameObject().AddComponent<Image>();
    auto* toggle = rt->gameObject().AddComponent<Toggle>();
    toggle->graphic = check;
    // Starts from a known off state before anyone subscribes, and also brings the newly assigned
    // graphic in line with it.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    subs += toggle->onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    EXPECT_EQ(check->alphaMultiplier(), 0.f);

    Frame();
    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(check->alphaMultiplier(), 1.f);
    // The checkmark is 50 pixels wide on screen, so an offset of 10 is still on it.
    Tap(kCentre + Vector2(10.f, 10.f));  // on the checkmark: it bubbles to the toggle
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    // The state changes but the list of notifications keeps its two entries.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen.size(), 2u) << "silent change";
}

TEST_F(UiTest, PointerOverUiOnlyOverVisibleRaycastTargets) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Box(canvas, {0, 0}, {400, 400}, "Panel");
    auto* image = panel->gameObject().AddComponent<Image>();
    RectTransform* label = Box(canvas, {0, 600}, {400, 100}, "Label");
    label->gameObject().AddComponent<Text>()->text = "Hello";
    Frame();

    EXPECT_TRUE(UiInput::IsPointerOverUi(kCentre));
    EXPECT_FALSE(UiInput::IsPointerOverUi({10.f, 10.f}));
    EXPECT_FALSE(UiInput::IsPointerOverUi(kCentre - Vector2(0.f, 150.f))) << "texts are not targets by default";
    // Raycast gives the object that was hit, which here is the panel holding the image and not the
    // canvas.
    EXPECT_EQ(UiInput::Raycast(kCentre), &panel->gameObject());

    // Only this flag changes, so it alone must take the panel away from the pointer. It is
    // switched back on before the next step, so that being inactive is the only cause of the last
    // result.
    image->raycastTarget = false;
    Frame();
    EXPECT_FALSE(UiInput::IsPointerOverUi(kCentre));

    image->raycastTarget = true;
    panel->gameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(UiInput::IsPointerOverUi(kCentre));
}

// Writes each callback down as a string, so one comparison checks which events came, how many and
// in what order. Drags also carry their horizontal movement, cut to a whole number.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
    void OnDrag(const PointerEvent& e) override { events.push_back("drag " + std::to_string(int(e.delta.x))); }
};

TEST_F(UiTest, CustomHandlersOnAParentHearPressReleaseClickAndDrag) {
    Canvas* canvas = MakeCanvas();
    RectTransform* area = Box(canvas, {0, 0}, {600, 600}, "Area");
    auto* recorder = area->gameObject().AddComponent<Recorder>();
    RectTransform* inner = Box(area, {0, 0}, {200, 200}, "Inner");
    // The area has no graphic of its own. The pointer hits this inner image, and the events travel
    // up to the handlers on the parent.
    inner->gameObject().AddComponent<Image>();
    Frame();

    Tap(kCentre);
    // The release is reported before the click it completes.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "up", "click"}));

    recorder->events.clear();
    Press(kCentre);
    Move(kCentre + Vector2(40.f, 0.f));
    Move(kCentre + Vector2(45.f, 0.f));
    Release(kCentre + Vector2(45.f, 0.f));
    // Each drag carries the step since the previous position, not the total: moving to 40 gives
    // 40, then moving to 45 gives 5. The release adds no step because it happens at the same
    // point, and no click follows a drag this long.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down", "drag 40", "drag 5", "up"}));

    recorder->events.clear();
    UiInput::SetEnabled(false);
    Tap(kCentre);
    EXPECT_TRUE(recorder->events.empty()) << "input switched off";
}

}  // namespace
