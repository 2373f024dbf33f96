// The roulette: which slot the arrow is over (the bands of five slices on an arc of 120, an even
// count, the straight track), the arc of 180 that becomes 178, the slice reported and highlighted
// before the arrow moves, and the slot staying right when a frame hitch skips one.
#include <gtest/gtest.h>

#include <vector>

#include "meta/roulette/Arrow.h"
#include "meta/roulette/BaseRoulette.h"
#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game::roulette {
namespace {

class RouletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        pivot = world.CreateGameObject("Pivot");
        pivot->AddComponent<engine::RectTransform>();
        pivot->AddComponent<engine::CanvasGroup>();
        graphic = world.CreateGameObject("Pointer", &pivot->transform());
        graphic->AddComponent<engine::RectTransform>();
        arrow = pivot->AddComponent<Arrow>();
        arrow->_arrow = engine::Ref<engine::Transform>(&graphic->transform());
        slots += arrow->OnValueChanged.Subscribe([this](int slot) { reported.push_back(slot); });
    }
    void TearDown() override { engine::TweenManager::Main().Reset(); }

    // Puts the arrow at `p` (arc: the pivot's angle; straight: the graphic's x) and runs its
    // detection once, as a frame would.
    void At(float p, bool straight = false) {
        if (straight) {
            graphic->transform().SetLocalPosition({p, 0.f, 0.f});
        } else {
            pivot->transform().SetLocalEulerAngles({0.f, 0.f, p});
        }
        arrow->Update();
    }

    engine::World world;
    engine::GameObject* pivot = nullptr;
    engine::GameObject* graphic = nullptr;
    Arrow* arrow = nullptr;
    std::vector<int> reported;
    engine::Subscriptions slots;
};

TEST_F(RouletteTest, FiveSlicesOnAnArcOf120KeepTheirBands) {
    arrow->Init(Arrow::Data(5, 120.f, 0.f, 2.f, 230.f));
    EXPECT_FLOAT_EQ(pivot->transform().localEulerAngles().z, 60.f) << "starts at +half";
    struct Case {
        float z;
        int slot;
    };
    const Case cases[] = {{60.f, 0},   {48.f, 0},  {47.5f, 1},  {24.f, 1},  {23.5f, 2}, {0.f, 2},
                          {-23.5f, 2}, {-24.f, 3}, {-47.5f, 3}, {-48.f, 4}, {-60.f, 4}};
    for (const Case& c : cases) {
        At(c.z);
        EXPECT_EQ(arrow->currentSlot(), c.slot) << "z = " << c.z;
    }
}

TEST_F(RouletteTest, EvenCountsAndTheStraightTrackCountFromTheirStartingEnd) {
    struct Case {
        Arrow::Data data;
        bool straight;
        float p;
        int slot;
    };
    const Case cases[] = {
        // Four on 120: no middle slot; the cells are 40 wide, the ends half of that.
        {Arrow::Data(4, 120.f, 0.f, 2.f, 0.f), false, 55.f, 0},
        {Arrow::Data(4, 120.f, 0.f, 2.f, 0.f), false, 20.f, 1},
        {Arrow::Data(4, 120.f, 0.f, 2.f, 0.f), false, -20.f, 2},
        {Arrow::Data(4, 120.f, 0.f, 2.f, 0.f), false, -55.f, 3},
        // Five on a straight track of 600 with 50 margins: 500 usable, from the left.
        {Arrow::Data(5, 2.f, 0.f, {600.f, 100.f}, 50.f), true, -250.f, 0},
        {Arrow::Data(5, 2.f, 0.f, {600.f, 100.f}, 50.f), true, -120.f, 1},
        {Arrow::Data(5, 2.f, 0.f, {600.f, 100.f}, 50.f), true, 0.f, 2},
        {Arrow::Data(5, 2.f, 0.f, {600.f, 100.f}, 50.f), true, 150.f, 3},
        {Arrow::Data(5, 2.f, 0.f, {600.f, 100.f}, 50.f), true, 250.f, 4},
    };
    for (const Case& c : cases) {
        arrow->Init(c.data);
        At(c.p, c.straight);
        EXPECT_EQ(arrow->currentSlot(), c.slot) << c.data.slotsCount << " slots at " << c.p;
    }
}

TEST_F(RouletteTest, AnArcOf180SweepsOnly178) {
    Arrow::Data data(5, 180.f, 0.f, 2.f, 0.f);
    EXPECT_FLOAT_EQ(data.angleWithOffset(), 178.f);
    EXPECT_FLOAT_EQ(data.angleOffset, -2.f) << "every later read sees the changed offset";
    arrow->Init(Arrow::Data(5, 180.f, 0.f, 2.f, 0.f));
    EXPECT_FLOAT_EQ(arrow->minAngle(), 89.f);
    EXPECT_FLOAT_EQ(arrow->maxAngle(), -89.f);
    // An offset of its own is kept.
    Arrow::Data offset(5, 180.f, 10.f, 2.f, 0.f);
    EXPECT_FLOAT_EQ(offset.angleWithOffset(), 190.f);
}

TEST_F(RouletteTest, ASkippedSlotDoesNotShiftTheOthers) {
    arrow->Init(Arrow::Data(5, 120.f, 0.f, 2.f, 0.f));
    // A hitch on the first sweep: from the start straight into the middle, never seeing slot 1.
    At(60.f);
    At(0.f);
    At(-55.f);
    At(30.f);
    At(55.f);
    EXPECT_EQ(reported, (std::vector<int>{0, 2, 4, 1, 0}));
}

TEST_F(RouletteTest, TheStartingSliceIsReportedAndHighlightedBeforeTheArrowMoves) {
    engine::GameObject* wheel = world.CreateGameObject("Wheel");
    auto* roulette = wheel->AddComponent<CurvedRoulette>();
    const int boosts[] = {2, 3, 5, 3, 2};
    for (int boost : boosts) {
        roulette->slices.push_back({boost, {}});
        engine::GameObject* slice = world.CreateGameObject("Slice", &wheel->transform());
        roulette->slicesTr.emplace_back(&slice->transform());
    }
    roulette->_arrow = engine::Ref<Arrow>(arrow);
    roulette->angleWheel = 120.f;
    roulette->Awake();
    std::vector<int> boostsSeen;
    slots += roulette->OnValueChanged.Subscribe([&](int boost) { boostsSeen.push_back(boost); });
    roulette->Activate();
    arrow->Update();
    ASSERT_EQ(boostsSeen, std::vector<int>{2});
    EXPECT_FLOAT_EQ(roulette->slicesTr[0]->localScale().x, BaseRoulette::HighlightScale);
    At(0.f);
    EXPECT_EQ(boostsSeen.back(), 5);
    EXPECT_FLOAT_EQ(roulette->slicesTr[0]->localScale().x, 1.f) << "only the slice under the arrow is raised";
    EXPECT_FLOAT_EQ(roulette->slicesTr[2]->localScale().x, BaseRoulette::HighlightScale);
    EXPECT_EQ(roulette->GetResult(), 5);
}

TEST_F(RouletteTest, TheSweepRunsBetweenTheEndsAndStopsWhereItIs) {
    arrow->Init(Arrow::Data(5, 120.f, 0.f, 2.f, 0.f));
    auto frames = [](int count) {
        for (int i = 0; i < count; ++i) {
            engine::Time::AdvanceFrame(0.05f);
            engine::TweenManager::Main().Update(0.05f, 0.05f);
        }
    };
    frames(11);  // the fade-in
    EXPECT_FLOAT_EQ(pivot->GetComponent<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_TRUE(arrow->isMoving());
    frames(19);  // nearly half the back-and-forth (2 s): by the far end
    EXPECT_NEAR(Arrow::WrapAngle(pivot->transform().localEulerAngles().z), -60.f, 3.f);
    frames(5);
    const float stoppedAt = Arrow::WrapAngle(pivot->transform().localEulerAngles().z);
    arrow->Disable();
    frames(20);
    EXPECT_FALSE(arrow->isMoving());
    EXPECT_FALSE(arrow->isEnabled()) << "detection ends with the punch";
    EXPECT_FLOAT_EQ(Arrow::WrapAngle(pivot->transform().localEulerAngles().z), stoppedAt);
}

}  // namespace
}  // namespace game::roulette
