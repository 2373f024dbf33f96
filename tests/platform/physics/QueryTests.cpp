// Box geometry and scene queries: oriented box overlap (hit and miss table), world boxes under
// scaled parents, ray casts with layer masks and triggers, box overlap queries.
#include <glm/gtc/matrix_transform.hpp>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

Matrix4 Trs(Vector3 position, Vector3 euler, Vector3 scale) {
    return glm::translate(Matrix4(1.f), position) * glm::mat4_cast(EulerToQuat(euler)) *
           glm::scale(Matrix4(1.f), scale);
}

struct ObbCase {
    const char* name;
    Vector3 eulerA;
    Vector3 position;  // of B; A is a unit cube at the origin
    Vector3 eulerB;
    Vector3 scaleB;
    bool overlap;
};
void PrintTo(const ObbCase& c, std::ostream* os) { *os << c.name; }

class ObbTest : public ::testing::TestWithParam<ObbCase> {};

TEST_P(ObbTest, OverlapMatchesGeometry) {
    const ObbCase& c = GetParam();
    const OrientedBox a = OrientedBox::FromMatrix(Trs({0, 0, 0}, c.eulerA, Vec3::One), Vec3::Zero, Vec3::One);
    const OrientedBox b = OrientedBox::FromMatrix(Trs(c.position, c.eulerB, c.scaleB), Vec3::Zero, Vec3::One);
    EXPECT_EQ(BoxesOverlap(a, b), c.overlap);
    EXPECT_EQ(BoxesOverlap(b, a), c.overlap);
    // Not moving, the swept test must agree with the static one.
    EXPECT_EQ(SweptBoxesOverlap(a, Vec3::Zero, b), c.overlap);
}

// B turned 45 degrees about y reaches 0.707 towards A; A's face is at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ObbTest,
    ::testing::Values(ObbCase{"AxisAlignedApart", {0, 0, 0}, {1.01f, 0, 0}, {0, 0, 0}, Vec3::One, false},
                      ObbCase{"AxisAlignedOverlap", {0, 0, 0}, {0.99f, 0.5f, 0}, {0, 0, 0}, Vec3::One, true},
                      ObbCase{"CornerIn", {0, 0, 0}, {1.2f, 0, 0}, {0, 45, 0}, Vec3::One, true},
                      // The bounds overlap here; only the rotated face separates them.
                      ObbCase{"CornerOutButBoundsOverlap", {0, 0, 0}, {1.25f, 0, 0}, {0, 45, 0}, Vec3::One, false},
                      // Edge against edge: A's top edge (along z at y 0.707) over B's bottom edge (along x):
                      // only the cross of the two edges separates them.
                      ObbCase{"EdgeEdgeTouching", {0, 0, 45}, {0, 1.3f, 0}, {45, 0, 0}, Vec3::One, true},
                      ObbCase{"EdgeEdgeApart", {0, 0, 45}, {0, 1.45f, 0}, {45, 0, 0}, Vec3::One, false},
                      ObbCase{"ScaledLongBoxReaches", {0, 0, 0}, {0, 0, 2.4f}, {0, 0, 0}, {1, 1, 4}, true},
                      ObbCase{"ScaledAndTurnedAway", {0, 0, 0}, {0, 0, 2.4f}, {0, 90, 0}, {1, 1, 4}, false},
                      ObbCase{"NegativeScale", {0, 0, 0}, {1.4f, 0, 0}, {0, 0, 0}, {-2, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SweptBoxTest, CatchesThinBoxCrossedInOneMove) {
    const OrientedBox gate = OrientedBox::FromPose({0, 0, 5}, {1.5f, 1.f, 0.05f}, QuatIdentity);
    const OrientedBox after = OrientedBox::FromPose({0, 0, 5.3f}, Vector3(0.1f), QuatIdentity);
    EXPECT_FALSE(BoxesOverlap(after, gate));
    EXPECT_TRUE(SweptBoxesOverlap(after, {0, 0, 0.4f}, gate));
    // The same move beside the gate misses it.
    const OrientedBox beside = OrientedBox::FromPose({2, 0, 5.3f}, Vector3(0.1f), QuatIdentity);
    EXPECT_FALSE(SweptBoxesOverlap(beside, {0, 0, 0.4f}, gate));
    // A diagonal move that passes just outside the gate's end corner, although the bounds of
    // the move overlap the gate.
    const OrientedBox diagonal = OrientedBox::FromPose({1.9f, 0, 5.1f}, Vector3(0.1f), QuatIdentity);
    EXPECT_FALSE(SweptBoxesOverlap(diagonal, {0.6f, 0, 0.6f}, gate));
}

TEST_F(PhysicsTest, WorldBoxFollowsScaledAndTurnedParent) {
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetLocalScale({2, 1, 1});
    parent->transform().SetLocalEulerAngles({0, 90, 0});  // local x now runs along world z
    GameObject* child = Box("child", {0, 0, 0}, Vec3::One, false, false, &parent->transform());
    auto* box = child->GetComponent<BoxCollider>();
    box->center = {1, 0, 0};
    box->SyncWorldBox();
    const Aabb b = box->bounds();
    EXPECT_NEAR(b.min.z, -3.f, 1e-4f);  // centre 2 along -z (yaw 90 turns +x to -z), half 1
    EXPECT_NEAR(b.max.z, -1.f, 1e-4f);
    EXPECT_NEAR(b.max.x, 0.5f, 1e-4f);
}

struct RayCase {
    const char* name;
    std::vector<std::string> layers;  // empty: every layer
    bool hitTriggers;
    const char* expected;  // "" for no hit
    float distance;
};
void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, PicksNearestAllowedCollider) {
    PhysicsSettings settings;
    settings.layers = {{0, "Default"}, {2, "Ignore Raycast"}, {8, "Near"}, {9, "Far"}};
    settings.Build("", nullptr);
    Physics::SetSettings(settings);
    Box("zone", {0, 0, 3}, Vec3::One, true, false);                   // trigger, z 2.5
    Box("ignored", {0, 0, 4}, Vec3::One, false, false)->SetLayer(2);  // z 3.5
    Box("near", {0, 0, 5}, Vec3::One, false, false)->SetLayer(8);     // z 4.5
    Box("far", {0, 0, 9}, Vec3::One, false, false)->SetLayer(9);      // z 8.5
    Box("behind", {0, 0, -3}, Vec3::One, false, false);
    const RayCase& c = GetParam();
    const LayerMaskBits mask = c.layers.empty() ? Physics::DefaultRaycastLayers : LayerMask::GetMask(c.layers);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0.2f, 0}, {0, 0, 2}, 20.f, mask, hit, c.hitTriggers);
    ASSERT_EQ(found, std::string(c.expected) != "");
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-6f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, RaycastTest,
    ::testing::Values(RayCase{"DefaultSkipsTriggersAndIgnoreRaycast", {}, false, "near", 4.5f},
                      RayCase{"TriggersWhenAsked", {}, true, "zone", 2.5f},
                      RayCase{"FarOnly", {"Far"}, false, "far", 8.5f},
                      RayCase{"NearAndFarTakesNearest", {"Far", "Near"}, false, "near", 4.5f},
                      RayCase{"ExplicitIgnoreRaycastLayer", {"Ignore Raycast", "Far"}, false, "ignored", 3.5f},
                      RayCase{"NothingOnMask", {"Default"}, false, "", 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaycastHonoursDistanceTurnedBoxesAndStartInside) {
    GameObject* turned = Box("turned", {0, 0, 5}, Vec3::One, false, false);
    turned->transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    // Beside the centre, the ray meets the slanted face: z = 5 + 0.6 - 0.7071.
    ASSERT_TRUE(Physics::Raycast({0.6f, 0, 0}, {0, 0, 1}, 10.f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 5.f + 0.6f - 0.70710678f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 0.70710678f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -0.70710678f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0.6f, 0, 0}, {0, 0, 1}, 4.8f, Physics::AllLayers, hit));
    EXPECT_FALSE(Physics::Raycast({0.75f, 0, 0}, {0, 0, 1}, 10.f, Physics::AllLayers, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 10.f, Physics::AllLayers, hit));  // from inside
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10.f, Physics::AllLayers, hit));
    // Queries see the transform as it is now, without waiting for a fixed step.
    turned->transform().SetPosition({0, 0, 7});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 7.f - 0.70710678f, 1e-4f);

    std::vector<RaycastHit> hits;
    Box("first", {0, 0, 2}, Vec3::One, false, false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10.f, Physics::AllLayers, hits), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "first");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "turned");
}

TEST_F(PhysicsTest, OverlapBoxFindsTurnedBoxesOnMask) {
    Box("a", {0, 0, 0}, Vec3::One, false, false);
    Box("b", {3, 0, 0}, Vec3::One, true, false);
    Box("c", {1.f, 0, 0}, Vec3::One, false, false)->SetLayer(8);
    std::vector<Collider*> found;
    // A thin slab turned 45 degrees around y, from the origin towards +x +z.
    EXPECT_EQ(
        Physics::OverlapBox({1.5f, 0, 1.5f}, {2.2f, 0.5f, 0.05f}, EulerToQuat({0, -45, 0}), Physics::AllLayers, found),
        2u);
    EXPECT_EQ(Physics::OverlapBox({3, 0, 0}, Vector3(0.1f), QuatIdentity, Physics::AllLayers, found, false), 0u);
    EXPECT_EQ(Physics::OverlapBox({0.6f, 0, 0}, Vector3(0.2f), QuatIdentity, 1u << 8, found), 1u);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject().name(), "c");
}

}  // namespace
