// The test road template driven headless by a scripted pointer that holds and steers: the
// heroine stays on the road for the whole run, and the track data reads the same road points.
#include <algorithm>
#include <cmath>

#include "RunnerFixture.h"
#include "core/data/TrackData.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/window/HeadlessBackend.h"
#include "runner/PlayerMovement.h"

using namespace engine;

namespace game::testing {
namespace {

constexpr const char* kTestRoad = "Templates/Levels/TestRoad";

class RoadRunTest : public RunnerTest {
protected:
    RoadRunTest() {
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        RegisterGameModule();
    }
};

// Watches the heroine after every frame's movement.
class Watch final : public IFrameSystem {
public:
    Watch(const Spline& road, const Transform& body, const Vector2& limits)
        : _road(road), _body(body), _limits(limits) {}

    void AfterLateUpdate() override {
        ++frames;
        const float x = _body.localPosition().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        if (x < _limits.x || x > _limits.y) ++outside;
        // The body's distance from the road's centre line, measured in the world.
        const SplineSample centre = _road.Project(_body.position());
        const Vector3 d = _body.position() - centre.position;
        maxOffRoad = std::max(maxOffRoad, std::abs(glm::dot(d, centre.right)));
    }

    int frames = 0;
    int outside = 0;
    float minX = 0.f;
    float maxX = 0.f;
    float maxOffRoad = 0.f;

private:
    const Spline& _road;
    const Transform& _body;
    Vector2 _limits;
};

TEST_F(RoadRunTest, AHeldSteeringPointerKeepsTheHeroineInsideTheLimitsForTheWholeRoad) {
    GameObject* roadObject = Instantiate(kTestRoad);
    ASSERT_NE(roadObject, nullptr);
    Spline* road = roadObject->GetComponent<Spline>();
    ASSERT_NE(road, nullptr);
    auto* heroine = Runner<PlayerMovement>("Heroine");
    heroine->Initialize(road);
    heroine->StartMove();

    // Hold for the whole road, sweeping hard right, hard left, gently back and forth, with one
    // lift of the finger in the middle.
    ScriptedPointer pointer;
    pointer.PressAt(1, {kPointerX, kPointerY})
        .DragTo(2, 120, {kPointerX + 3000.f, kPointerY})
        .DragTo(121, 300, {kPointerX - 4000.f, kPointerY})
        .DragTo(301, 420, {kPointerX - 3600.f, kPointerY})
        .ReleaseAt(421)
        .PressAt(450, {kPointerX, kPointerY})
        .DragTo(451, 700, {kPointerX + 5000.f, kPointerY})
        .DragTo(701, 1500, {kPointerX - 200.f, kPointerY});
    HeadlessBackend backend;
    backend.SetScriptedPointer(&pointer);
    Watch watch(*road, body->transform(), heroine->horizontalLimits);
    loop.AddSystem(&watch);
    loop.Run(backend, 1500);

    EXPECT_EQ(watch.frames, 1500);
    EXPECT_EQ(watch.outside, 0);
    EXPECT_FLOAT_EQ(watch.maxX, 3.f);  // the drags did push her to both edges
    EXPECT_FLOAT_EQ(watch.minX, -3.f);
    EXPECT_LE(watch.maxOffRoad, 3.f + 0.05f);
    EXPECT_GT(heroine->follower()->percent(), 0.5);  // and she ran most of the road meanwhile
}

TEST_F(RoadRunTest, TrackDataReadsTheRoadPointsAsTheBuiltRoadHasThem) {
    TrackData track;
    track.splinePrefab = TemplateRef(kTestRoad);
    const std::vector<SplinePoint> points = track.GetPoints();

    GameObject* roadObject = Instantiate(kTestRoad);
    ASSERT_NE(roadObject, nullptr);
    const std::vector<SplinePoint> built = roadObject->GetComponent<Spline>()->GetPoints(SplineSpace::World);
    ASSERT_GE(built.size(), 8u);
    ASSERT_EQ(points.size(), built.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(glm::distance(points[i].position, built[i].position), 0.f, 1e-4f) << "point " << i;
    }
    EXPECT_GT(built.back().position.z - built.front().position.z, 100.f);
}

TEST_F(RoadRunTest, TrackDataWithoutATemplateGivesNoPoints) {
    TrackData track;
    EXPECT_TRUE(track.GetPoints().empty());
    track.splinePrefab = TemplateRef("Templates/Levels/NoSuchRoad");
    EXPECT_TRUE(track.GetPoints().empty());
}

}  // namespace
}  // namespace game::testing
