// The rival's planning: the random gate picks, the path through the gates she takes and around
// the others on a straight road, thinning and smoothing, her snap to the path's end when the
// heroine finishes first, and her display names. Every draw comes from a seeded stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "appearance/gates/ClothCustomizer.h"
#include "appearance/gates/CustomizablesConfigurer.h"
#include "appearance/gates/Customizer.h"
#include "core/data/LevelsStorage.h"
#include "core/events/EventBus.h"
#include "core/utils/MathHelper.h"
#include "platform/runtime/Random.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "runner/OpponentMovement.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/rival/NamesGenerator.h"
#include "runner/rival/OpponentBase.h"
#include "runner/road/Finish.h"
#include "runner/tricks/MoveHelper.h"

using namespace engine;

namespace game::testing {
namespace {

using Gate = AIChoiceHandler::ClothGate;

constexpr float kRivalEps = 1e-3f;
constexpr float kLane = 3.f;     // her lane centre's x on the straight road
constexpr float kLeftX = 1.7f;   // gates left of her lane centre
constexpr float kRightX = 4.3f;  // gates right of it
constexpr float kRoadLength = 100.f;

Vector3 At(float x, float z) { return Vector3(x, 0.f, z); }
bool Near(const Vector3& a, const Vector3& b) { return glm::length(a - b) < kRivalEps; }
bool Contains(const std::vector<Vector3>& points, const Vector3& p) {
    return std::any_of(points.begin(), points.end(), [&](const Vector3& q) { return Near(p, q); });
}
std::string Show(const std::vector<Vector3>& points) {
    std::string s;
    for (const Vector3& p : points) s += "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") ";
    return s;
}
// Points found by projecting onto the road carry float noise, so paths compare point by point.
::testing::AssertionResult SamePath(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i) same = Near(actual[i], expected[i]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "path " << Show(actual) << "\n expected " << Show(expected);
}

// --- picking ---

TEST(RivalChoicesTest, PickCountsFollowTheFraction) {
    struct Case {
        float fraction;
        int count;
        size_t picked;
    };
    // 0.4 of 3 is 1.2 gates, so two; 0.45 of 20 is nine even though 1 - 0.55f is a little above 0.45.
    const Case cases[] = {{1.f, 3, 3}, {0.f, 3, 0},   {0.4f, 3, 2}, {0.5f, 2, 1}, {1.f - 0.55f, 20, 9},
                          {1.f, 0, 0}, {0.01f, 5, 1}, {1.5f, 4, 4}, {-0.5f, 4, 0}};
    for (const Case& c : cases) {
        RandomSource random(11);
        const std::vector<int> picked = AIChoiceHandler::GetChoices(c.fraction, c.count, random);
        ASSERT_EQ(picked.size(), c.picked) << "f " << c.fraction << " of " << c.count;
        if (!picked.empty()) {
            EXPECT_EQ(picked.front(), 0) << "the first listed gate is always picked";
        }
        for (int i : picked) EXPECT_TRUE(i >= 0 && i < c.count);
    }
}

TEST(RivalChoicesTest, AllOfThreeAreAlmostSurelyDistinctAndFortyPercentTakesTheFirstAndOneOther) {
    // The third index misses the one left in eleven draws with (2/3)^11, about 1.2% of the time.
    int distinct = 0;
    // About 23 of the 2000 seeds should repeat an index, leaving some 1977 distinct. The bounds
    // accept 1961 to 1989, that is 11 to 39 repeats, so the check fails both if repeats become
    // common and if they vanish.
    constexpr int kSeeds = 2000;
    for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
        RandomSource random(seed);
        std::vector<int> all = AIChoiceHandler::GetChoices(1.f, 3, random);
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0], 0);
        std::sort(all.begin(), all.end());
        distinct += all == std::vector<int>{0, 1, 2};
    }
    EXPECT_GT(distinct, kSeeds * 98 / 100);
    EXPECT_LT(distinct, kSeeds * 995 / 1000) << "a repeat does happen now and then";

    std::set<int> seconds;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        RandomSource random(seed);
        const std::vector<int> two = AIChoiceHandler::GetChoices(0.4f, 3, random);
        ASSERT_EQ(two.size(), 2u);
        EXPECT_EQ(two[0], 0);
        // A second 0 would take eleven draws of 0 in a row, (1/3)^11 or one in 177147, so the
        // fixed seeds can be held to a strict check.
        EXPECT_NE(two[1], 0);
        seconds.insert(two[1]);
    }
    EXPECT_EQ(seconds, (std::set<int>{1, 2})) << "the other one is random";
}

TEST(RivalChoicesTest, ARepeatIsAcceptedAfterTenRedraws) {
    // With one index only, every further entry repeats 0: one draw and ten redraws each.
    RandomSource random(5);
    RandomSource replay(5);
    EXPECT_EQ(RandomHelper::ArrayOfInt(3, 1, random), (std::vector<int>(3, 0)));
    // The first entry is 0 without a draw, so three entries cost 2 × 11 = 22 draws. Advancing the
    // twin source by 22 and comparing the next raw value shows that both stand at the same place
    // in the stream.
    for (int i = 0; i < 2 * (1 + RandomHelper::MaxRedraws); ++i) replay.Range(0, 1);
    EXPECT_EQ(random.NextU64(), replay.NextU64()) << "exactly eleven draws per entry";

    EXPECT_EQ(RandomHelper::ArrayOfInt(1, 9, random), std::vector<int>{0});
    EXPECT_TRUE(RandomHelper::ArrayOfInt(0, 9, random).empty());
}

TEST(RivalChoicesTest, ExcludingACategoryRemovesEveryOccurrenceOfItsIndices) {
    const std::vector<Gate> gates{
        {{}, ClothCategory::Top}, {{}, ClothCategory::Hair}, {{}, ClothCategory::Shoes}, {{}, ClothCategory::Top}};
    std::vector<int> indices{0, 1, 0, 2, 3, 3};
    AIChoiceHandler::ExcludeCategories(indices, gates, {ClothCategory::Top});
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));
    AIChoiceHandler::ExcludeCategories(indices, gates, {});
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));
}

// --- the planned path on a straight road along +z, her lane at x = 3 ---

class RivalPathTest : public RunnerTest {
protected:
    RivalPathTest() {
        level = Road("Level", kRoadLength);
        path = world.CreateGameObject("RivalPath")->AddComponent<Spline>();
    }

    std::vector<Vector3> Plan(float chance, uint64_t seed) {
        RandomSource random(seed);
        // The same spline is planned again for seed after seed, so PlanPath has to replace its old
        // points, not add to them. The chance is the share of right gates taken, and one minus it
        // the share of wrong ones.
        AIChoiceHandler::PlanPath(*level, *path, kLane, gates, chance, random);
        std::vector<Vector3> out;
        for (const SplinePoint& p : path->GetPoints(SplineSpace::World)) out.push_back(p.position);
        return out;
    }

    Spline* level = nullptr;
    Spline* path = nullptr;
    AIChoiceHandler::RoadGates gates;
};

TEST_F(RivalPathTest, WithoutGatesSheFollowsTheOffsetRoad) {
    EXPECT_TRUE(SamePath(Plan(0.7f, 1), {At(kLane, 0.f), At(kLane, kRoadLength)}));
}

TEST_F(RivalPathTest, ChanceOneTakesEveryRightClothAndAvoidsEveryWrongGate) {
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Top},
                           {At(kLeftX, 20), ClothCategory::Bottom},
                           {At(kLeftX, 30), ClothCategory::Shoes}};
    gates.wrong.clothes = {{At(kRightX, 50), ClothCategory::Hair}, {At(kRightX, 60), ClothCategory::Necklace}};
    gates.wrong.others = {At(kRightX, 70)};
    const std::vector<Vector3> expected{At(kLane, 0),         At(kLeftX, 10),        At(kLeftX, 20),
                                        At(kLeftX, 30),       At(kLane - 1.5f, 50),  At(kLane - 1.5f, 60),
                                        At(kLane - 1.5f, 70), At(kLane, kRoadLength)};
    // Seeds whose draws fill all three picks (about one in ninety does not).
    for (uint64_t seed = 1; seed <= 5; ++seed) EXPECT_TRUE(SamePath(Plan(1.f, seed), expected)) << "seed " << seed;
}

TEST_F(RivalPathTest, ChanceZeroTakesNoRightGateAndEveryWrongOne) {
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Top}, {At(kLeftX, 20), ClothCategory::Bottom}};
    gates.right.others = {At(kLeftX, 30)};
    gates.wrong.clothes = {{At(kRightX, 50), ClothCategory::Top},
                           {At(kRightX, 60), ClothCategory::Bottom},
                           {At(kRightX, 70), ClothCategory::Shoes}};
    gates.wrong.others = {At(kRightX, 80)};
    const std::vector<Vector3> expected{At(kLane, 0),         At(kLane + 1.5f, 10), At(kLane + 1.5f, 20),
                                        At(kLane + 1.5f, 30), At(kRightX, 50),      At(kRightX, 60),
                                        At(kRightX, 70),      At(kRightX, 80),      At(kLane, kRoadLength)};
    for (uint64_t seed = 1; seed <= 5; ++seed) EXPECT_TRUE(SamePath(Plan(0.f, seed), expected)) << "seed " << seed;
}

TEST_F(RivalPathTest, ChanceFortyPercentTakesTheFirstRightClothAndOneOther) {
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Top},
                           {At(kLeftX, 20), ClothCategory::Bottom},
                           {At(kLeftX, 30), ClothCategory::Shoes}};
    std::set<float> othersTaken;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const std::vector<Vector3> points = Plan(0.4f, seed);
        EXPECT_TRUE(Contains(points, At(kLeftX, 10))) << Show(points);
        const bool second = Contains(points, At(kLeftX, 20));
        const bool third = Contains(points, At(kLeftX, 30));
        ASSERT_NE(second, third) << "exactly one other: " << Show(points);
        othersTaken.insert(second ? 20.f : 30.f);
        // The one she leaves is passed on the far side of her lane.
        EXPECT_TRUE(Contains(points, At(kLane + 1.5f, second ? 30.f : 20.f))) << Show(points);
    }
    EXPECT_EQ(othersTaken.size(), 2u);
}

TEST_F(RivalPathTest, AGateJustBeyondARoadPointKeepsItsPointThroughTheThinning) {
    // A road with a control point every 20, as baked levels have, and a chosen gate 1.4 beyond one.
    std::vector<SplinePoint> road;
    // Gives points at 0, 20, 40 and on to 100, which the float steps reach exactly. The gate at
    // 41.4 is nearer to 40 than the thinning distance of 3.25, and keeping the earlier point would
    // lose the gate, so here the road point has to give way.
    for (float z = 0.f; z <= kRoadLength; z += 20.f) road.emplace_back(Vector3(0.f, 0.f, z));
    level->SetPoints(road);
    gates.right.clothes = {{At(kLeftX, 41.4f), ClothCategory::Top}};
    const std::vector<Vector3> points = Plan(1.f, 1);
    EXPECT_TRUE(Contains(points, At(kLeftX, 41.4f))) << Show(points);
    EXPECT_FALSE(Contains(points, At(kLane, 40.f))) << Show(points);
    EXPECT_TRUE(Contains(points, At(kLane, kRoadLength))) << "the end is kept: " << Show(points);
}

// Level 09's case: on a bend her lane runs on the inside, so a road point that lies more than the
// thinning distance before a gate along the road's centre line is nearer than that along her own
// path; the thinning measures along her path, and the gate's point stays.
TEST_F(RivalPathTest, OnABendAGateJustBeyondARoadPointAlongTheCentreKeepsItsPoint) {
    // An arc of radius 20 bending right, towards her lane at +3, with a control point every 2.
    constexpr float kRadius = 20.f;
    constexpr float kStep = 2.f / kRadius;
    std::vector<SplinePoint> road;
    for (int i = 0; i <= 16; ++i) {
        const float a = static_cast<float>(i) * kStep;
        road.emplace_back(Vector3(kRadius - kRadius * std::cos(a), 0.f, kRadius * std::sin(a)));
    }
    level->SetPoints(road);
    // The chosen gate on her lane, 3.4 along the centre line beyond control point 4 (and so 1.4
    // beyond control point 5, whose road point gives way to it in any case).
    const double roadPercent = level->GetPointPercent(4);
    const SplineSample atGate = level->Evaluate(level->Travel(roadPercent, 3.4f));
    const Vector3 gate = atGate.position + atGate.right * kLane;
    gates.right.clothes = {{gate, ClothCategory::Top}};

    // The case itself: beyond the thinning distance along the centre, within it along her lane.
    const Vector3 roadPoint = AIChoiceHandler::BasePoints(*level, kLane)[4];
    ASSERT_GT(level->CalculateLength(roadPercent, level->Project(gate).percent), AIChoiceHandler::MinPointDistance);
    ASSERT_LT(glm::length(gate - roadPoint), AIChoiceHandler::MinPointDistance);

    for (uint64_t seed = 1; seed <= 3; ++seed) {
        const std::vector<Vector3> points = Plan(1.f, seed);
        EXPECT_TRUE(Contains(points, gate)) << "seed " << seed << ": " << Show(points);
        EXPECT_FALSE(Contains(points, roadPoint)) << "the road point gives way: " << Show(points);
        EXPECT_TRUE(Contains(points, AIChoiceHandler::BasePoints(*level, kLane).back())) << "the end is kept";
    }
}

TEST_F(RivalPathTest, ARightClothOfNoCategoryIsNeverTaken) {
    // The share of 1 picks gates regardless of category, and index 0 is picked in any case, so
    // putting an Unset gate first shows the category rule overruling the pick. Both Unset gates
    // are then dodged like other gates she leaves.
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Unset},
                           {At(kLeftX, 20), ClothCategory::Top},
                           {At(kLeftX, 30), ClothCategory::Unset}};
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        EXPECT_TRUE(SamePath(Plan(1.f, seed), {At(kLane, 0), At(kLane + 1.5f, 10), At(kLeftX, 20), At(kLane + 1.5f, 30),
                                               At(kLane, kRoadLength)}))
            << "seed " << seed;
    }
}

TEST_F(RivalPathTest, AWrongTopIsSkippedWheneverSheTookARightTop) {
    // Half of three rounds up to two: Bottom as the first listed, plus either Top or Shoes by
    // draw.
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Bottom},
                           {At(kLeftX, 20), ClothCategory::Top},
                           {At(kLeftX, 30), ClothCategory::Shoes}};
    // Half of four is two, with Top as the first listed, so she takes the wrong Top unless a right
    // Top bars it. Bottom is barred under every seed, because the right Bottom is always hers.
    gates.wrong.clothes = {{At(kRightX, 50), ClothCategory::Top},
                           {At(kRightX, 60), ClothCategory::Hair},
                           {At(kRightX, 70), ClothCategory::Bottom},
                           {At(kRightX, 80), ClothCategory::Necklace}};
    int rightTops = 0;
    int wrongTops = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        const std::vector<Vector3> points = Plan(0.5f, seed);
        const bool rightTop = Contains(points, At(kLeftX, 20));
        const bool wrongTop = Contains(points, At(kRightX, 50));
        EXPECT_FALSE(rightTop && wrongTop) << "seed " << seed << ": " << Show(points);
        EXPECT_FALSE(Contains(points, At(kRightX, 70))) << "her right Bottom is always taken";
        rightTops += rightTop;
        wrongTops += wrongTop;
    }
    // Both ways occur, so the rule was put to the test.
    EXPECT_GT(rightTops, 0);
    EXPECT_GT(wrongTops, 0);
}

// The index list may repeat an index; a repeat of an excluded gate's index must not let it through.
TEST_F(RivalPathTest, ARepeatedIndexCannotSmuggleInAWrongClothOfATakenCategory) {
    gates.right.clothes = {{At(kLeftX, 10), ClothCategory::Top}};  // one of one: no draw
    gates.wrong.clothes = {{At(kRightX, 50), ClothCategory::Top},
                           {At(kRightX, 60), ClothCategory::Top},
                           {At(kRightX, 70), ClothCategory::Top}};
    // With chance 0.25 the wrong side takes ceil(3 × 0.75) = 3 indices, the first draws of the
    // stream; find a seed whose list repeats one.
    uint64_t seed = 0;
    for (uint64_t s = 1; s <= 5000 && seed == 0; ++s) {
        RandomSource random(s);
        // Same share, count and stream position as the planner's wrong side will have, since the
        // single right gate uses no draw. Were one more draw made before it, the seed found here
        // might no longer give a repeating list.
        std::vector<int> indices = AIChoiceHandler::GetChoices(0.75f, 3, random);
        std::sort(indices.begin(), indices.end());
        if (std::adjacent_find(indices.begin(), indices.end()) != indices.end()) seed = s;
    }
    ASSERT_NE(seed, 0u) << "no repeating index list among the seeds tried";

    // 0.25 of one gate rounds up to one, so the right Top is taken and bars the three wrong Tops,
    // which are passed at x 1.5.
    EXPECT_TRUE(SamePath(Plan(0.25f, seed), {At(kLane, 0), At(kLeftX, 10), At(kLane - 1.5f, 50), At(kLane - 1.5f, 60),
                                             At(kLane - 1.5f, 70), At(kLane, kRoadLength)}))
        << "seed " << seed;
}

TEST_F(RivalPathTest, ASkippedGateIsPassedOneAndAHalfOffHerLaneOnTheFarSide) {
    struct Case {
        float lane;
        Vector3 gate;
        Vector3 avoid;
    };
    // The side is judged from her lane, not from the road's centre: with the lane at -3, a gate at
    // -1.7 is to her right although it lies left of the centre, and she passes at -4.5. A gate
    // exactly on the lane needs a fixed side, here +1.5.
    const Case cases[] = {
        {kLane, At(kRightX, 40), At(kLane - 1.5f, 40)},  // to her right: passed on the left
        {kLane, At(kLeftX, 40), At(kLane + 1.5f, 40)},   // to her left: passed on the right
        {kLane, At(kLane, 40), At(kLane + 1.5f, 40)},    // right on her lane: passed on the right
        {-kLane, At(-1.7f, 25), At(-kLane - 1.5f, 25)},  // her road left of the level's centre
    };
    for (const Case& c : cases) {
        const std::vector<Vector3> avoid = AIChoiceHandler::GetAvoidPoints(*level, c.lane, {}, {c.gate});
        ASSERT_EQ(avoid.size(), 1u);
        EXPECT_TRUE(Near(avoid[0], c.avoid)) << "gate x " << c.gate.x << ": " << Show(avoid);
    }
    // A gate she takes yields no avoid point.
    EXPECT_TRUE(AIChoiceHandler::GetAvoidPoints(*level, kLane, {At(kRightX, 40)}, {At(kRightX, 40)}).empty());
}

TEST_F(RivalPathTest, SortingKeepsTheFirstPointOfAPercent) {
    const std::vector<Vector3> sorted =
        AIChoiceHandler::SortPoints(*level, {At(kLane, 100), At(kLane, 0), At(kLeftX, 40), At(kLane + 1.5f, 40)});
    // On a road 100 long both points at z 40 fall on the same percent and the one listed first
    // wins, so the order of the input decides between a gate and a dodge.
    EXPECT_TRUE(SamePath(sorted, {At(kLane, 0), At(kLeftX, 40), At(kLane, 100)}));
}

TEST_F(RivalPathTest, ThinningDropsTheLaterOfTwoClosePointsAndNeverTheEnd) {
    path->SetType(SplineType::Linear);
    std::vector<SplinePoint> pts;
    // 21 is 1 past 20 but is the last point, so it stays, and 20 is not dropped to make room for
    // it.
    for (float z : {0.f, 2.f, 10.f, 12.f, 14.f, 20.f, 21.f}) pts.emplace_back(At(kLane, z));
    path->SetPoints(pts);
    // 2 is within 3.25 of the start, 12 within 3.25 of 10; 14 is measured from 10, the last kept.
    EXPECT_TRUE(SamePath(AIChoiceHandler::ExcludeNearPoints(*path),
                         {At(kLane, 0), At(kLane, 10), At(kLane, 14), At(kLane, 20), At(kLane, 21)}));

    // In a planned path: two taken gates 2 apart keep the first; a gate 1 before the end keeps the end.
    gates.right.clothes = {{At(kLeftX, 40), ClothCategory::Top},
                           {At(kLeftX, 42), ClothCategory::Bottom},
                           {At(kLeftX, 99), ClothCategory::Shoes}};
    // The gate at 99 is about 1.64 from the end, counting its 1.3 sideways, and both points stay.
    EXPECT_TRUE(SamePath(Plan(1.f, 3), {At(kLane, 0), At(kLeftX, 40), At(kLeftX, 99), At(kLane, 100)}));
}

TEST_F(RivalPathTest, SmoothingSetsHandlesASixthOfTheWayToTheNextPoint) {
    // Handles are positions, not offsets. From x, z of (0, 6) to (12, 6) a sixth is (2, 0), so the
    // point gets (-2, 6) and (2, 6): the incoming handle mirrors the outgoing one and takes no
    // account of the point before. The doubled last point gives a step of length zero, which must
    // not upset the result.
    path->SetPoints({SplinePoint(At(0, 0)), SplinePoint(At(0, 6)), SplinePoint(At(12, 6)), SplinePoint(At(12, 6))});
    AIChoiceHandler::AdjustTangents(*path);
    const std::vector<SplinePoint> pts = path->GetPoints(SplineSpace::Local);
    EXPECT_TRUE(Near(pts[0].tangent, At(0, -1)) && Near(pts[0].tangent2, At(0, 1)));
    EXPECT_TRUE(Near(pts[1].tangent, At(-2, 6)) && Near(pts[1].tangent2, At(2, 6)));
    // A point on top of the next one gets handles on itself; the last keeps its own.
    EXPECT_TRUE(Near(pts[2].tangent, At(12, 6)) && Near(pts[2].tangent2, At(12, 6)));
    EXPECT_TRUE(Near(pts[3].tangent, At(12, 6)) && Near(pts[3].tangent2, At(12, 6)));
}

// --- the rival in a level ---

class RivalRaceTest : public RunnerTest {
protected:
    RivalRaceTest() {
        TweenManager::Main().Reset();
        loop.AddSystem(&tweens);
        GameObject* levelRoot = world.CreateGameObject("Level");
        setup = levelRoot->AddComponent<LevelSetup>();
        setup->levelSpline = Road("LevelSpline", kRoadLength);
        GameObject* marker = world.CreateGameObject("OpponentPoint");
        marker->transform().SetPosition(At(kLane, 0));
        setup->opponentPoint = &marker->transform();

        GameObject* finishGo = world.CreateGameObject("Finish");
        finish = finishGo->AddComponent<Finish>();
        GameObject* point = world.CreateGameObject("OpponentFinishPoint", &finishGo->transform());
        // 10 beyond the road, so landing here at z 110 cannot be confused with the path's end at z
        // 100.
        point->transform().SetPosition(At(kLane, kRoadLength + 10.f));
        finish->opponentPoint = &point->transform();

        movement = Runner<OpponentMovement>("Rival");
        movement->inertiaOn = false;
        GameObject& rivalGo = movement->gameObject();
        helper = rivalGo.AddComponent<MoveHelper>();
        choices = rivalGo.AddComponent<AIChoiceHandler>();
        // Authored under her root; planning frees it so it stays put while she runs.
        choices->spline = world.CreateGameObject("Path", &rivalGo.transform())->AddComponent<Spline>();
        rival = rivalGo.AddComponent<OpponentBase>();
    }
    ~RivalRaceTest() override { TweenManager::Main().Reset(); }

    TweenSystem tweens;
    LevelSetup* setup = nullptr;
    Finish* finish = nullptr;
    OpponentMovement* movement = nullptr;
    MoveHelper* helper = nullptr;
    AIChoiceHandler* choices = nullptr;
    OpponentBase* rival = nullptr;
};

TEST_F(RivalRaceTest, TheHeroineFinishingFirstSnapsHerToHerPathsEndBeforeHerJump) {
    LevelMetaData meta;
    meta.AIChance = 0.8f;
    rival->Initialize(meta, setup, finish);
    EXPECT_FLOAT_EQ(choices->chance(), 0.8f);
    EXPECT_EQ(choices->Spline()->transform().parent(), nullptr);
    ASSERT_EQ(movement->baseSpline(), choices->Spline()) << "she rides her planned path";

    Frames(1);  // her Start subscribes to the game's events
    EventBus::OnGameStart.Raise();
    Frames(60);
    EXPECT_NEAR(movement->transform().position().x, kLane, kRivalEps) << "on her lane";
    EXPECT_LT(movement->transform().position().z, 50.f);
    EXPECT_FALSE(movement->Finished());

    Vector3 atJump(-1.f);
    int jumps = 0;
    auto sub = helper->OnJump.Subscribe([&] {
        ++jumps;
        atJump = movement->transform().position();
        EXPECT_TRUE(movement->Finished());
    });
    EventBus::OnFinish.Raise();
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(Near(atJump, At(kLane, kRoadLength))) << atJump.x << ", " << atJump.z;
    Frames(90);
    EXPECT_TRUE(Near(movement->transform().position(), At(kLane, kRoadLength + 10.f)))
        << "and she lands on her finish point";
}

TEST_F(RivalRaceTest, HerPlanReadsTheLevelsGateLists) {
    auto* configurer = world.CreateGameObject("Configurer")->AddComponent<CustomizablesConfigurer>();
    auto gate = [&](bool cloth, bool right, ClothCategory category, const Vector3& at) {
        GameObject* go = world.CreateGameObject("Gate");
        go->transform().SetPosition(at);
        Customizer* c = go->AddComponent<Customizer>();
        if (cloth) {
            auto* clothGate = go->AddComponent<ClothCustomizer>();
            clothGate->clothCategory = category;
            c = clothGate;
        }
        c->SetRight(right);
        configurer->opponentCustomizers.emplace_back(c);
        configurer->playerCustomizers.emplace_back(c);  // the heroine's list plays no part in her plan
    };
    gate(true, true, ClothCategory::Top, At(kLeftX, 30));
    gate(false, false, ClothCategory::Unset, At(kRightX, 45));
    gate(true, false, ClothCategory::Shoes, At(kRightX, 60));
    setup->customizablesConfigurer = configurer;

    const AIChoiceHandler::RoadGates gates = AIChoiceHandler::GatherGates(*configurer);
    ASSERT_EQ(gates.right.clothes.size(), 1u);
    EXPECT_EQ(gates.right.clothes[0].category, ClothCategory::Top);
    EXPECT_TRUE(gates.right.others.empty());
    EXPECT_EQ(gates.wrong.others, std::vector<Vector3>{At(kRightX, 45)});
    ASSERT_EQ(gates.wrong.clothes.size(), 1u);

    LevelMetaData meta;
    meta.AIChance = 1.f;
    rival->Initialize(meta, setup, finish);
    std::vector<Vector3> points;
    for (const SplinePoint& p : choices->Spline()->GetPoints()) points.push_back(p.position);
    EXPECT_TRUE(SamePath(
        points, {At(kLane, 0), At(kLeftX, 30), At(kLane - 1.5f, 45), At(kLane - 1.5f, 60), At(kLane, kRoadLength)}));
}

// --- names ---

TEST(RivalNamesTest, ThirtyNamesDrawnUniformlyFromTheStream) {
    ASSERT_EQ(NamesGenerator::names.size(), 30u);
    EXPECT_EQ(NamesGenerator::names.front(), "Olivia");
    EXPECT_EQ(NamesGenerator::names[14], "Elizabeth");
    EXPECT_EQ(NamesGenerator::names.back(), "Lily");
    EXPECT_EQ(std::set<std::string_view>(NamesGenerator::names.begin(), NamesGenerator::names.end()).size(), 30u);

    RandomSource random(21);
    // 3000 draws over 30 names average 100 each with a spread of about 10, so the limits of 50 and
    // 150 lie some five spreads out.
    std::vector<int> counts(NamesGenerator::names.size(), 0);
    for (int i = 0; i < 3000; ++i) {
        const std::string name = NamesGenerator::RandomName(random);
        const auto it = std::find(NamesGenerator::names.begin(), NamesGenerator::names.end(), name);
        ASSERT_NE(it, NamesGenerator::names.end()) << name;
        ++counts[static_cast<size_t>(it - NamesGenerator::names.begin())];
    }
    for (int c : counts) EXPECT_TRUE(c > 50 && c < 150) << c;

    // The game's stream, seeded as --seed does, names her the same way every run.
    Random::Seed(9);
    const std::string first = NamesGenerator::RandomName();
    // Without seeding again the second call would take the following draw of the stream, and a
    // different name could come out.
    Random::Seed(9);
    EXPECT_EQ(NamesGenerator::RandomName(), first);
}

}  // namespace
}  // namespace game::testing
