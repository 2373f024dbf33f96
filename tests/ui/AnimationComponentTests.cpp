// Appear animation, the floating label (MoveToFade), world-to-UI conversion and the animation
// descriptors, on a hand-stepped tween clock.
#include <limits>

#include "UiComponentTestKit.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/components/AnimationDescriptors.h"
#include "ui/components/AppearAnimate.h"
#include "ui/components/TransformPositionExtensions.h"
#include "ui/components/UIEffects.h"

using namespace engine;
using namespace game;
using ui_test::UiComponentTest;

namespace {

// Each frame here advances the tween clock by 0.05 s, so frame counts in these tests are chosen to
// land before, inside or just past a delay or duration. This run covers 0.5 s of waiting and 0.5 s
// of growth; the last batch ends at 1.05 s, past the end, so exact equality holds.
TEST_F(UiComponentTest, AppearAnimateGrowsAndSlidesInAfterTheDelay) {
    GameObject* go = world.CreateGameObject("Card");
    go->transform().SetLocalPosition({1, 2, 3});
    auto* appear = go->AddComponent<AppearAnimate>();
    appear->scaleAnimate = true;
    appear->positionAnimate = true;
    appear->offset = {0, -5, 0};
    // The flags and offset must be set before the starts run, because that is when the hidden pose
    // is applied: scale zero and y at 2 - 5 = -3. Halfway through, y is -0.5.
    world.RunStarts();
    EXPECT_EQ(go->transform().localScale(), Vec3::Zero);
    EXPECT_EQ(go->transform().localPosition(), Vector3(1, -3, 3));
    Frames(9);  // 0.45 s: still within the delay
    EXPECT_EQ(go->transform().localScale(), Vec3::Zero);
    Frames(6);  // 0.25 s into the linear growth: halfway
    EXPECT_NEAR(go->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(go->transform().localPosition().y, -0.5f, 1e-4f);
    Frames(6);
    EXPECT_EQ(go->transform().localScale(), Vec3::One);
    EXPECT_EQ(go->transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(UiComponentTest, MoveToFadeRunsOnceWhileMovingAndPutsTheItemBack) {
    RectTransform* rect = Box(MakeCanvas(), {0, 40}, {200, 80}, "Reward");
    auto* item = rect->gameObject().AddComponent<UIEffectItem>();
    auto* group = rect->gameObject().AddComponent<CanvasGroup>();
    item->rectTransform = rect;
    item->canvasGroup = group;
    // Starting inactive and transparent makes the next checks prove that the call itself shows the
    // item.
    rect->gameObject().SetActive(false);
    group->alpha = 0.f;

    int first = 0, second = 0;
    UIEffects::MoveToFade(*item, 100.f, [&] { ++first; });
    EXPECT_TRUE(rect->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    Frames(1);
    UIEffects::MoveToFade(*item, 100.f, [&] { ++second; });
    Frames(4);  // 0.25 s: the fade has not begun; the label is on its way up
    EXPECT_NEAR(group->alpha, 1.f, 1e-3f);
    EXPECT_GT(rect->anchoredPosition.y, 40.f);
    Frames(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the second call was ignored";
    EXPECT_FALSE(rect->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 40.f);
    // These extra frames would expose a second call that had been queued instead of dropped.
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(second, 0);

    UIEffects::MoveToFade(*item, 100.f, [&] { ++second; });  // idle again: runs
    Frames(11);
    EXPECT_EQ(second, 1);
}

TEST_F(UiComponentTest, WorldToUiPositionIsCentredOnTheCanvasAndUiToWorldRoundTrips) {
    Camera::SetScreenSize(Screen::width(), Screen::height());
    auto* camera = world.CreateGameObject("Camera")->AddComponent<Camera>();
    Canvas* canvas = MakeCanvas();
    const Vector3 centre = TransformPositionExtensions::WorldToUiPosition(*camera, *canvas, {0, 0, 10});
    EXPECT_NEAR(centre.x, 0.f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.f, 1e-3f);
    EXPECT_EQ(centre.z, 0.f);
    // The point lies twice as far up as right, so y must exceed x when both axes share one scale.
    const Vector3 upRight = TransformPositionExtensions::WorldToUiPosition(*camera, *canvas, {1, 2, 10});
    EXPECT_GT(upRight.x, 0.f);
    EXPECT_GT(upRight.y, upRight.x);

    // Both cameras get the same pose, so projecting through one and back through the other must
    // return the original point, depth included.
    camera->transform().SetPosition({0, 3, -2});
    auto* gameCamera = world.CreateGameObject("GameCamera")->AddComponent<Camera>();
    gameCamera->transform().SetPosition({0, 3, -2});
    const Vector3 world = TransformPositionExtensions::UiToWorldPosition(*camera, *gameCamera, {1, 2, 10});
    EXPECT_NEAR(world.x, 1.f, 1e-3f);
    EXPECT_NEAR(world.y, 2.f, 1e-3f);
    EXPECT_NEAR(world.z, 10.f, 1e-3f);
}

TEST_F(UiComponentTest, DescriptorsPlayForwardOrReversedWithTheirOptions) {
    FactorAnimation factor;
    factor.animation.duration = 1.f;
    factor.animation.delay = 0.5f;
    factor.beginValue = 0.2f;
    factor.endValue = 0.8f;
    EXPECT_FLOAT_EQ(factor.animation.Time(), 1.5f);

    struct Case {
        bool reversed;
        float atStart, atEnd;
    };
    // Both cases reuse one tween id and capture locals of the loop body by reference, so each
    // tween must finish before its iteration ends. 11 + 20 frames make 1.55 s, just over the 1.5 s
    // total.
    for (const Case& c : {Case{false, 0.2f, 0.8f}, Case{true, 0.8f, 0.2f}}) {
        // -1 lies outside the animated range, so a setter that never ran cannot pass.
        float value = -1.f;
        int done = 0;
        factor.Play([&](float v) { value = v; }, "factor", [&] { ++done; }, c.reversed);
        Frames(11);  // just past the delay
        EXPECT_NEAR(value, c.atStart, 0.05f) << c.reversed;
        EXPECT_TRUE(TweenManager::Main().IsTweening("factor"));
        Frames(20);
        EXPECT_FLOAT_EQ(value, c.atEnd) << c.reversed;
        EXPECT_EQ(done, 1);
    }

    VectorAnimation move;
    move.beginValue = {0, 0, 0};
    move.endValue = {3, 4, 0};
    // The distance is 5 (a 3-4-5 triangle), and at speed 2 that takes 2.5 s.
    EXPECT_FLOAT_EQ(move.CalculateDuration(2.f), 2.5f);
    // Zero speed yields the largest finite float, not a division by zero.
    EXPECT_EQ(move.CalculateDuration(0.f), std::numeric_limits<float>::max());
    move.duration = 0.5f;
    move.loop = true;
    move.loopType = LoopType::Yoyo;
    GameObject* link = world.CreateGameObject("Link");
    Vector3 at{-1.f};
    TweenHandle loop = move.Play([&](Vector3 v) { at = v; }, {}, {}, false, link);
    // 1.5 s is three times the duration, so a tween that played once would have ended.
    Frames(30);
    EXPECT_TRUE(loop.IsActive()) << "looping without end";
    world.Destroy(link);
    // The link has to be really gone before the next frame, in which the tween notices and stops.
    world.FlushDestroyed();
    Frames(1);
    EXPECT_FALSE(loop.IsActive()) << "ends with its link";

    VectorAnimation copy;
    copy.SetupData(move);
    EXPECT_EQ(copy.endValue, move.endValue);
    EXPECT_FLOAT_EQ(copy.duration, 0.5f);
    // The source still has looping on here, so false can only be the copy's own value.
    EXPECT_FALSE(copy.loop) << "looping is not copied";
}

}  // namespace
