// The level road: LevelSetup's location look and bonus-road shift, the spawner keeping baked
// objects in place, positioners taking their fill, and the baker turning a fixture level
// (tests/data/levelroad: a straight 100 long line, a small pool) into a road template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level-bake/LevelBaker.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "runner/level/LevelRoadModule.h"
#include "runner/level/LevelSetup.h"
#include "runner/level/ObjectSpawner.h"

using namespace game;
using engine::Vector3;
using Json = nlohmann::ordered_json;

namespace {

// Each test gets its own fixture object and so its own empty world, but the resource root and the
// component registrations are process-wide and set up again before every test.
class LevelRoadTest : public ::testing::Test {
protected:
    // LevelBakerTest calls this before its own loads, because paths such as "Levels/Straight" are
    // looked up under the root set here.
    void SetUp() override {
        engine::Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/levelroad");
        engine::RegisterEngineModule();
        RegisterLevelRoadComponents();
    }
    // The world member is destroyed only after TearDown, so objects built by a test still exist
    // while the resources are cleared.
    void TearDown() override { engine::Resources::Clear(); }

    engine::World world;
};

// Uses EXPECT rather than ASSERT so that one call reports every axis that is off. A failure points
// at this helper and not at the caller, which is why each call passes a text naming what was
// compared.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// at() throws on a missing element, which fails the test instead of reading past the array.
// Elements after the third are ignored.
Vector3 VecOf(const Json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

// Looks at direct children only and returns the first match, so deeper nodes are reached by
// chaining calls: Child(*Child(root, "Roads"), "OpponentRoad"). The result points into the node
// passed in, which must outlive it, and is null when there is no match.
const Json* Child(const Json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const Json& c : node["children"]) {
        // value() with a default lets a nameless child be passed over instead of throwing.
        if (c.value("name", "") == name) return &c;
    }
    return nullptr;
}

// ---- LevelSetup -------------------------------------------------------------------------

// A road root with a player road (spline + mesh + renderer) and two pre-roads, like a baked one.
struct BuiltRoad {
    LevelSetup* setup = nullptr;
    // The holder object, not to be confused with setup->preRoads, which lists renderers. Its child
    // count shows how many copies ShiftRoad has laid.
    engine::GameObject* preRoads = nullptr;
};

// The tests rely on the order built here: roads[0] is the player's road and roads[1], if asked
// for, the rival's; preRoads[0] is the strip before the road and preRoads[1] the ground.
BuiltRoad MakeRoad(engine::World& world, bool withOpponentRoad) {
    BuiltRoad r;
    engine::GameObject* root = world.CreateGameObject("Level 01");
    r.setup = root->AddComponent<LevelSetup>();
    engine::GameObject* roads = world.CreateGameObject("Roads", &root->transform());
    for (int i = 0; i < (withOpponentRoad ? 2 : 1); ++i) {
        engine::GameObject* road = world.CreateGameObject(i == 0 ? "PlayerRoad" : "OpponentRoad", &roads->transform());
        auto* spline = road->AddComponent<engine::Spline>();
        spline->SetType(engine::SplineType::Linear);
        spline->SetPoints({engine::SplinePoint({0, 0, 0}), engine::SplinePoint({0, 0, 40})});
        auto* mesh = road->AddComponent<engine::SplineMesh>();
        mesh->width = 8.f;
        // Both roads and the pre-road start with the same material, so a test can tell which of
        // them a location change has repainted.
        road->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Shared("Materials/Level/Road"));
        r.setup->roads.emplace_back(mesh);
    }
    r.preRoads = world.CreateGameObject("PreRoads", &root->transform());
    engine::GameObject* preRoad = world.CreateGameObject("PreRoad", &r.preRoads->transform());
    // The offsets are half the scale set next: 4.85 of 9.7 and 0.05 of 0.1. A unit box around its
    // own centre then reaches from z -9.7 to the road's start at 0, with its top at y 0.
    preRoad->transform().SetLocalPosition({0.f, -0.05f, -4.85f});
    preRoad->transform().SetLocalScale({8.f, 0.1f, 9.7f});
    auto* preRenderer = preRoad->AddComponent<engine::MeshRenderer>();
    preRenderer->SetMesh("Box");
    preRenderer->SetSharedMaterial(engine::Material::Shared("Materials/Level/Road"));
    // Created after the pre-road, so the holder's children are 0 for the pre-road and 1 for the
    // ground, and copies added later start at index 2.
    engine::GameObject* ground = world.CreateGameObject("Ground", &r.preRoads->transform());
    ground->transform().SetLocalScale({12.f, 1.f, 20.f});
    r.setup->preRoads = {preRenderer, ground->AddComponent<engine::MeshRenderer>()};
    return r;
}

TEST_F(LevelRoadTest, ShiftRoadMovesTheRootAndLaysFivePreRoadsBehind) {
    // Distance 0 is included because the copies and the wider ground are expected even when the
    // root does not move.
    for (const float distance : {0.f, 37.5f}) {
        SCOPED_TRACE(distance);
        world.ResetActiveScene("Test");
        // Every pass needs an unshifted road: a shift leaves five copies and a widened ground
        // behind, and the counts below start from two children and a width of 12.
        BuiltRoad road = MakeRoad(world, false);
        // Starting at z 5 tells adding the distance from setting it: a shift of 37.5 must end at
        // 42.5, not at 37.5.
        road.setup->transform().SetPosition({0.f, 0.f, 5.f});
        const Vector3 preRoadBefore = road.setup->preRoads[0]->transform().position();

        road.setup->ShiftRoad(distance);

        ExpectNear(road.setup->transform().position(), {0.f, 0.f, 5.f + distance}, "root");
        const engine::Transform& holder = road.preRoads->transform();
        // An ASSERT, because the loop below fetches children 2 to 6 by index.
        ASSERT_EQ(holder.childCount(), 2u + 5u) << "five copies beside the pre-road and the ground";
        engine::MeshRenderer* first = road.setup->preRoads[0].Get();
        const Vector3 from = first->transform().position();
        ExpectNear(from, preRoadBefore + Vector3(0.f, 0.f, distance), "the pre-road moves with the root");
        for (size_t k = 1; k <= 5; ++k) {
            const engine::Transform* copy = holder.GetChild(1 + k);
            // Copy k lies k pre-road lengths behind the original. For a shift of 37.5 the original
            // is at z 0.15 + 37.5 = 37.65, so copy 1 is at 27.95 and copy 5 at -10.85. The step
            // equals the z scale of 9.7, which leaves no gaps.
            ExpectNear(copy->position(), from - Vector3(0.f, 0.f, 9.7f * static_cast<float>(k)),
                       "copy " + std::to_string(k));
            ExpectNear(copy->localScale(), first->transform().localScale(), "copy scale");
            auto* renderer = copy->gameObject().GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->mesh(), first->mesh());
            EXPECT_EQ(renderer->sharedMaterial(), first->sharedMaterial());
        }
        // The 200 is added to the width, 12 + 200 = 212, rather than multiplied, and the length on
        // the next line keeps its 20.
        EXPECT_FLOAT_EQ(road.setup->preRoads[1]->transform().localScale().x, 212.f) << "the ground widens by 200";
        EXPECT_FLOAT_EQ(road.setup->preRoads[1]->transform().localScale().z, 20.f);
    }
}

TEST_F(LevelRoadTest, ChangeAfterLocationDressesThePlayerRoad) {
    BuiltRoad road = MakeRoad(world, true);
    engine::SplineMesh* player = road.setup->roads[0].Get();
    engine::SplineMesh* rival = road.setup->roads[1].Get();
    // The first build has to happen before the version is read; otherwise the rise checked below
    // could come from that build and not from ChangeAfterLocation.
    player->Rebuild();
    const uint64_t version = player->version();
    LocationChangeData data;
    data.roadMaterial = "Materials/Level/Sand";
    // The two scales differ so that swapped axes would be noticed.
    data.roadUVScale = {2.f, 0.5f};

    road.setup->ChangeAfterLocation(data);

    const engine::MaterialPtr sand = engine::Material::Shared("Materials/Level/Sand");
    // Comparing materials this way relies on Shared giving the same object for the same path.
    EXPECT_EQ(player->GetComponent<engine::MeshRenderer>()->sharedMaterial(), sand);
    EXPECT_EQ(road.setup->preRoads[0]->sharedMaterial(), sand);
    EXPECT_NE(rival->GetComponent<engine::MeshRenderer>()->sharedMaterial(), sand) << "only the player's road";
    EXPECT_EQ(player->uvScale, engine::Vector2(2.f, 0.5f));
    EXPECT_GT(player->version(), version) << "the mesh is rebuilt";
    // Together with the higher version this shows that the mesh was rebuilt within the call, not
    // merely marked for a later rebuild.
    EXPECT_FALSE(player->dirty());
    EXPECT_TRUE(player->gameObject().activeSelf());
}

// The ground and the palette come with every location, also one that takes the road away.
TEST_F(LevelRoadTest, ChangeAfterLocationPaintsTheGroundAndMakesItsLookCurrent) {
    for (bool removeRoad : {false, true}) {
        BuiltRoad road = MakeRoad(world, true);
        // The current settings are global, so they go back to the defaults before each pass;
        // otherwise the second pass could succeed on the look left by the first.
        engine::RenderSettings::Current() = engine::RenderSettings();
        LocationChangeData data;
        data.groundMaterial = "Materials/Level/Sand";
        data.look.path = "Rendering/Dusk";
        data.removeRegularRoad = removeRoad;

        road.setup->ChangeAfterLocation(data);

        EXPECT_EQ(road.setup->preRoads[1]->sharedMaterial(), engine::Material::Shared("Materials/Level/Sand"))
            << "the ground, road removed: " << removeRoad;
        const engine::RenderSettings& look = engine::RenderSettings::Current();
        // The expected values come from the fixture's Rendering/Dusk: 0xb0 / 255 is about 0.69 for
        // green and 0x90 / 255 about 0.56 for blue.
        EXPECT_EQ(look.skyHorizon, engine::Color(1.f, 0xb0 / 255.f, 0x90 / 255.f, 1.f));
        EXPECT_FLOAT_EQ(look.rimStrength, 0.5f);
    }
    // Puts the defaults back for tests that run later in the same process.
    engine::RenderSettings::Current() = engine::RenderSettings();
}

TEST_F(LevelRoadTest, ChangeAfterLocationRemovingTheRoadHidesEveryRoad) {
    BuiltRoad road = MakeRoad(world, true);
    LocationChangeData data;
    data.roadMaterial = "Materials/Level/Sand";
    data.removeRegularRoad = true;

    road.setup->ChangeAfterLocation(data);

    // Hiding covers the rival's road too, unlike the material change, which touches only the
    // player's.
    for (const auto& r : road.setup->roads) EXPECT_FALSE(r->gameObject().activeSelf());
    // Removing the road wins over roadMaterial: although the data names one, the pre-road keeps
    // the material it was built with.
    EXPECT_NE(road.setup->preRoads[0]->sharedMaterial(), engine::Material::Shared("Materials/Level/Sand"));
}

TEST_F(LevelRoadTest, InitializeCopiesTheBuildersMetaData) {
    LevelSetup* setup = world.CreateGameObject("Level")->AddComponent<LevelSetup>();
    setup->builder.path = "Levels/Straight";
    setup->Initialize();
    ASSERT_NE(setup->Builder(), nullptr);
    EXPECT_EQ(setup->MetaData().levelTrackType, LevelTrackType::Double);

    setup->builder.path = "Levels/Missing";
    setup->Initialize();  // logged, keeps what it had
    // Initialize looks the path up anew on each call, so a builder that was found earlier is not
    // kept here: callers must expect null after a failed lookup.
    EXPECT_EQ(setup->Builder(), nullptr);
}

// ---- spawners -------------------------------------------------------------------------

TEST_F(LevelRoadTest, ObjectSpawnerSwitchesThePlacersOffSoBakedObjectsStay) {
    engine::GameObject* root = world.CreateGameObject("Level");
    // Kept inactive while it is being built, so that Awake does not run before the holders have
    // their children and the spawner knows its placers.
    root->SetActive(false);
    auto* spawner = root->AddComponent<ObjectSpawner>();
    engine::SplineObjectPlacer* placers[2] = {};
    const char* names[2] = {"PlayerObjects", "OpponentObjects"};
    for (int p = 0; p < 2; ++p) {
        engine::GameObject* holder = world.CreateGameObject(names[p], &root->transform());
        auto* spline = holder->AddComponent<engine::Spline>();
        spline->SetType(engine::SplineType::Linear);
        spline->SetPoints({engine::SplinePoint({0, 0, 0}), engine::SplinePoint({0, 0, 100})});
        placers[p] = holder->AddComponent<engine::SplineObjectPlacer>();
        // Three objects for the player and two for the rival, so that mixed-up lists would show in
        // the sizes.
        for (int i = 0; i < 3 - p; ++i) {
            engine::GameObject* o = world.CreateGameObject(std::to_string(i), &holder->transform());
            // Local z 7, 14 and 21 stand for baked spots; the check at the end expects exactly
            // these.
            o->transform().SetLocalPosition({0.f, 0.f, 7.f * static_cast<float>(i + 1)});
        }
    }
    spawner->playerObjectController = placers[0];
    spawner->opponentObjectController = placers[1];

    root->SetActive(true);  // Awake
    // Several late updates give a placer that was left enabled the chance to move its objects.
    for (int frame = 0; frame < 3; ++frame) world.RunLateUpdate();

    EXPECT_FALSE(placers[0]->enabled());
    EXPECT_FALSE(placers[1]->enabled());
    ASSERT_EQ(spawner->PlayerObjects().size(), 3u);
    ASSERT_EQ(spawner->OpponentObjects().size(), 2u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(spawner->PlayerObjects()[i]->name(), std::to_string(i)) << "list order";
        ExpectNear(spawner->PlayerObjects()[i]->transform().localPosition(), {0.f, 0.f, 7.f * (i + 1.f)},
                   "not moved by the placer");
    }
}

TEST_F(LevelRoadTest, PositionerSetsEveryPointsId) {
    engine::GameObject* row = world.CreateGameObject("Row");
    auto* positioner = row->AddComponent<PositionerAfterPath>();
    std::vector<MonoSpawner*> points;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* point = world.CreateGameObject("Point", &row->transform());
        points.push_back(point->AddComponent<MonoSpawner>());
    }
    // An inactive point must get its id too, so SetupSpawners may not skip children that are
    // switched off.
    points[2]->gameObject().SetActive(false);
    // Confirms the starting state, so that the ids seen afterwards can only come from
    // SetupSpawners.
    EXPECT_EQ(points[0]->id, ObjectID::Unset);
    EXPECT_TRUE(points[0]->fromList);

    positioner->SetupSpawners(ObjectID::Money);

    for (MonoSpawner* p : points) EXPECT_EQ(p->id, ObjectID::Money);
}

// These offsets are static and need neither a world nor resources, hence no fixture. They add up
// in the baked tree: a Left object under a rival holder at x -6 stands at -7.5.
TEST(ObjectSpawnerOffsets, SidesSitOnePointFiveFromTheMiddle) {
    ExpectNear(ObjectSpawner::PositionOf(SpawnType::Unset), {0.f, 0.f, 0.f}, "Unset");
    ExpectNear(ObjectSpawner::PositionOf(SpawnType::Left), {-1.5f, 0.f, 0.f}, "Left");
    ExpectNear(ObjectSpawner::PositionOf(SpawnType::Right), {1.5f, 0.f, 0.f}, "Right");
    ExpectNear(ObjectSpawner::opponentOffset, {-6.f, 0.f, 0.f}, "rival");
}

// ---- baker ---------------------------------------------------------------------------------

class LevelBakerTest : public LevelRoadTest {
protected:
    // The base class goes first because the loads depend on its root and registrations. A failed
    // ASSERT in here makes gtest skip the test body, so no test runs with an empty level or pool.
    void SetUp() override {
        LevelRoadTest::SetUp();
        const LevelBuilder* loaded = engine::Resources::Load<LevelBuilder>("Levels/Straight");
        ASSERT_NE(loaded, nullptr);
        // A copy, so that tests can change the level, and likewise the pool below, without
        // altering the loaded resource.
        level = *loaded;
        const ObjectsPool* loadedPool = engine::Resources::Load<ObjectsPool>(LevelBakePaths::ObjectsPool);
        ASSERT_NE(loadedPool, nullptr);
        pool = *loadedPool;
    }

    // Bakes the members as they are at the moment of the call, so a test has to make its changes
    // first. "Pool" is the name that messages about the pool begin with, as in "Pool.json:
    // objects[0].prefab".
    Json Bake() { return BakeLevel(level, "Levels/Straight", pool, problems, "Pool"); }

    LevelBuilder level;
    ObjectsPool pool;
    std::vector<std::string> problems;
};

TEST_F(LevelBakerTest, ObjectsSpreadEvenlyWithTheirSideOffsets) {
    const Json root = Bake();
    ASSERT_FALSE(root.is_null());
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(root["name"], "Straight");
    const Json* player = Child(root, "PlayerObjects");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ((*player)["children"].size(), 5u);

    // 100 long, 10 free at each end: 10, 30, 50, 70, 90.
    const char* holders[] = {"00 ObstacleBomb", "01 Money", "02 GateCloth", "03 ObstacleBomb",
                             "04 PositionersStraight"};
    for (size_t i = 0; i < 5; ++i) {
        const Json& holder = (*player)["children"][i];
        // A holder's name is its two-digit index in the level's list followed by the object id;
        // the rival's road uses the same names.
        EXPECT_EQ(holder["name"], holders[i]);
        // The step is (100 - 10 - 10) / (5 - 1) = 20, with the first and last holders exactly on
        // the limits of the free stretches.
        ExpectNear(VecOf(holder["position"]), {0.f, 0.f, 10.f + 20.f * static_cast<float>(i)}, holders[i]);
        ExpectNear(VecOf(holder["rotation"]), {0.f, 0.f, 0.f}, "along +z");
    }
    // The holder stays on the middle line and the side offset sits on its child, in the holder's
    // local space.
    const Json& left = (*player)["children"][0]["children"][0];
    EXPECT_EQ(left["template"], "Templates/Road/Bomb");
    ExpectNear(VecOf(left["position"]), {-1.5f, 0.f, 0.f}, "Left");
    ExpectNear(VecOf((*player)["children"][1]["children"][0]["position"]), {0.f, 0.f, 0.f}, "Unset");
    ExpectNear(VecOf((*player)["children"][3]["children"][0]["position"]), {1.5f, 0.f, 0.f}, "Right");

    // A gate has no pool entry yet: a Left/Right pair of placeholders that know their id.
    const Json& gate = (*player)["children"][2]["children"];
    ASSERT_EQ(gate.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        // Without a pool entry the node is written out in full: a MonoSpawner carrying the id,
        // with the placeholder template as its child.
        EXPECT_FALSE(gate[k].contains("template"));
        EXPECT_EQ(gate[k]["components"][0]["type"], "MonoSpawner");
        EXPECT_EQ(gate[k]["components"][0]["id"], "GateCloth");
        EXPECT_EQ(gate[k]["children"][0]["template"], LevelBakePaths::Placeholder);
        ExpectNear(VecOf(gate[k]["position"]), {k == 0 ? -1.5f : 1.5f, 0.f, 0.f}, "gate side");
    }
}

TEST_F(LevelBakerTest, PositionerPointsAreFilledWithItsIncludedObject) {
    const Json root = Bake();
    const Json& row = (*Child(root, "PlayerObjects"))["children"][4]["children"];
    ASSERT_EQ(row.size(), 4u) << "the positioner and its three points";
    EXPECT_EQ(row[0]["template"], "Templates/Road/Row");
    // Positions are local to the holder at z 90, so the third coin stands at x 1, z 95 on the
    // road.
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {0.f, 0.f, 2.f}, {1.f, 0.f, 5.f}};
    // Child 0 is the positioner itself, so point k is child k + 1.
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(row[k + 1]["template"], "Templates/Road/Coin");
        ExpectNear(VecOf(row[k + 1]["position"]), points[k], "point " + std::to_string(k));
    }
}

TEST_F(LevelBakerTest, RivalRoadCopiesTheHoldersButNotMoney) {
    const Json root = Bake();
    const Json& rival = (*Child(root, "OpponentObjects"))["children"];
    ASSERT_EQ(rival.size(), 4u) << "everything but the money";
    // The numbers are those of the player's list, so the left-out money shows as a jump from 00 to
    // 02.
    const char* names[] = {"00 ObstacleBomb", "02 GateCloth", "03 ObstacleBomb", "04 PositionersStraight"};
    // The rival's objects keep the player's distances; the four that remain are not spread out
    // again over the road.
    const float z[] = {10.f, 50.f, 70.f, 90.f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rival[i]["name"], names[i]);
        ExpectNear(VecOf(rival[i]["position"]), {-6.f, 0.f, z[i]}, names[i]);
    }
    // The positioner's included object is money, so its three filled points are dropped while the
    // holder and the positioner stay.
    EXPECT_EQ(rival[3]["children"].size(), 1u) << "the positioner without its money";
    ASSERT_NE(Child(*Child(root, "Roads"), "OpponentRoad"), nullptr);
    const Json& rivalPoints = (*Child(*Child(root, "Roads"), "OpponentRoad"))["components"][0]["points"];
    // The sideways shift is in the spline's points themselves, not only in the transform of the
    // road object.
    ExpectNear(VecOf(rivalPoints.back()["position"]), {-6.f, 0.f, 100.f}, "the rival's road end");
    ExpectNear(VecOf((*Child(root, "OpponentPoint"))["position"]), {-6.f, 0.f, 0.f}, "the rival's start");
}

// The mirror is the heroine's mini-game: the rival would stop at one of her own for good, so her
// road leaves it out and she runs on (waiting only while the heroine is made up).
TEST_F(LevelBakerTest, RivalRoadLeavesOutTheMakeupMirror) {
    // Replacing the money keeps the count below clear: the mirror is then the single holder left
    // out, 5 - 1 = 4. In any other slot both it and the money would go, leaving 3.
    level.objects[1].id = ObjectID::MakeupMirror;  // where the coin was
    const Json root = Bake();
    const Json& player = (*Child(root, "PlayerObjects"))["children"];
    ASSERT_EQ(player.size(), 5u);
    EXPECT_EQ(player[1]["name"], "01 MakeupMirror");
    const Json& rival = (*Child(root, "OpponentObjects"))["children"];
    ASSERT_EQ(rival.size(), 4u);
    for (const Json& holder : rival) EXPECT_NE(holder["name"], "01 MakeupMirror");
}

TEST_F(LevelBakerTest, SingleTrackHasNoRivalRoad) {
    level.metaData.levelTrackType = LevelTrackType::Single;
    const Json root = Bake();
    // The OpponentObjects node is still written, with an empty list of children, so code that
    // looks it up by name finds it on single tracks too.
    EXPECT_TRUE((*Child(root, "OpponentObjects"))["children"].empty());
    EXPECT_EQ(Child(*Child(root, "Roads"), "OpponentRoad"), nullptr);
    EXPECT_EQ(root["components"][0]["roads"].size(), 1u);
    ExpectNear(VecOf((*Child(root, "OpponentPoint"))["position"]), {-6.f, 0.f, 0.f}, "kept anyway");
}

TEST_F(LevelBakerTest, RepeatedTilesJoinEndToEnd) {
    const Json root = Bake();
    const Json& points = (*Child(root, "LevelSpline"))["components"][0]["points"];
    // With both sides of the joint at z 50 kept, there would be four points, two of them on the
    // same spot.
    ASSERT_EQ(points.size(), 3u) << "the joint point once";
    ExpectNear(VecOf(points[1]["position"]), {0.f, 0.f, 50.f}, "joint");
    ExpectNear(VecOf(points[2]["position"]), {0.f, 0.f, 100.f}, "end");
    EXPECT_EQ((*Child(root, "LevelSpline"))["components"][0]["splineType"], "Linear");
}

TEST_F(LevelBakerTest, BadPoolEntriesAndShortRoadsAreProblems) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to a plain function pointer, so a case can reach only
        // the level and pool handed to it.
        void (*change)(LevelBuilder&, ObjectsPool&);
        const char* expected;
    };
    const Case cases[] = {
        {"empty pool entry", [](LevelBuilder&, ObjectsPool& p) { p.objects[0].prefab.path.clear(); },
         "Pool.json: objects[0].prefab: expected the object template of ObstacleBomb"},
        {"unknown template", [](LevelBuilder&, ObjectsPool& p) { p.objects[1].prefab.path = "Templates/Road/Nothing"; },
         "Pool.json: objects[1].prefab: no such object template \"Templates/Road/Nothing\""},
        {"too short for the objects",
         [](LevelBuilder& l, ObjectsPool&) {
             // Keeping 10 + 70 free leaves 20 of the 100 for five objects, a step of 5 where the
             // unchanged level has 20.
             l.objectsDistance = {10.f, 70.f};
         },
         "Levels/Straight.json: objectsDistance: the road is 100.0 long: too short for 5 objects"},
        {"unset id", [](LevelBuilder& l, ObjectsPool&) { l.objects[1].id = ObjectID::Unset; },
         "Levels/Straight.json: objects[1].id: expected an object id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies for each case, so one broken entry cannot add its problem to the next case.
        LevelBuilder l = level;
        ObjectsPool p = pool;
        c.change(l, p);
        std::vector<std::string> found;
        const Json root = BakeLevel(l, "Levels/Straight", p, found, "Pool");
        EXPECT_FALSE(root.is_null()) << "still baked";
        // One problem per fault, not per use: ObstacleBomb stands at positions 0 and 3 and on the
        // rival's road as well, yet its broken pool entry is reported once.
        ASSERT_EQ(found.size(), 1u);
        // rfind with position 0 matches only at the start, so this checks a prefix and the message
        // may say more after it.
        EXPECT_EQ(found[0].rfind(c.expected, 0), 0u) << found[0];
    }
    // A broken entry falls back to the placeholder.
    ObjectsPool p = pool;
    p.objects[0].prefab.path.clear();
    std::vector<std::string> found;
    const Json root = BakeLevel(level, "Levels/Straight", p, found, "Pool");
    // The fallback node still carries the id, so the object can be recognised although its
    // template is missing.
    EXPECT_EQ((*Child(root, "PlayerObjects"))["children"][0]["children"][0]["components"][0]["id"], "ObstacleBomb");
}

TEST_F(LevelBakerTest, NoTrackNoRoad) {
    level.track.path = "Tracks/Missing";
    const Json root = Bake();
    // Unlike the faults above, a missing track leaves nothing to lay objects on: the result is
    // null, and the track is the single problem reported.
    EXPECT_TRUE(root.is_null());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("Levels/Straight.json: track: ", 0), 0u) << problems[0];
}

// The baked tree is a valid template, and the game gets working components out of it.
TEST_F(LevelBakerTest, BakedTemplateBuildsIntoAWorkingRoad) {
    // Loads the level by its path, so changes to the fixture's level and pool members would have
    // no effect here.
    const LevelBakeResult result = BakeLevelAt("Levels/Straight");
    ASSERT_TRUE(result.Baked());
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_EQ(result.templatePath, "Templates/Levels/Straight");
    EXPECT_FALSE(CommittedTemplateMatches(result)) << "nothing committed in the fixture";

    const std::string text = LevelTemplateText(result.json);
    EXPECT_EQ(text.back(), '\n');
    // A second bake must give the same text byte for byte, or an unchanged level would look like a
    // changed template.
    EXPECT_EQ(text, LevelTemplateText(BakeLevelAt("Levels/Straight").json)) << "stable";
    // Plain json sorts its keys where the baker's ordered_json keeps them as written, so this also
    // shows that loading does not depend on key order.
    const nlohmann::json parsed = nlohmann::json::parse(text);
    const std::vector<std::string> templateProblems = engine::CheckTemplate(parsed, "Straight.json");
    EXPECT_TRUE(templateProblems.empty()) << templateProblems.front();

    std::vector<std::string> errors;
    auto tmpl = engine::ResourceLoader<engine::ObjectTemplate>::Load(parsed, "Straight.json", errors);
    ASSERT_TRUE(tmpl);
    engine::GameObject* go = engine::Instantiate(*tmpl);
    ASSERT_NE(go, nullptr);
    auto* setup = go->GetComponent<LevelSetup>();
    auto* spawner = go->GetComponent<ObjectSpawner>();
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(spawner, nullptr);
    setup->Initialize();
    EXPECT_TRUE(setup->MetaData().IsOpponentLevel());
    // The two components refer to each other, and both references must resolve to the instances
    // just built.
    EXPECT_EQ(setup->spawner.Get(), spawner);
    EXPECT_EQ(spawner->levelSetup.Get(), setup);
    ASSERT_NE(setup->levelSpline.Get(), nullptr);
    EXPECT_NEAR(setup->levelSpline->CalculateLength(), 100.f, 1e-3f);
    ASSERT_EQ(setup->roads.size(), 2u);
    ASSERT_EQ(setup->preRoads.size(), 2u);
    ExpectNear(setup->opponentPoint->position(), {-6.f, 0.f, 0.f}, "opponent point");
    // No frame has been run, so the placer was switched off and the object lists were filled
    // during Instantiate.
    EXPECT_FALSE(spawner->playerObjectController->enabled());
    ASSERT_EQ(spawner->PlayerObjects().size(), 5u);
    EXPECT_EQ(spawner->OpponentObjects().size(), 4u);
    // Holder 2 is at 10 + 2 * 20 = 50; the root stands at the origin, so world and local positions
    // agree.
    ExpectNear(spawner->PlayerObjects()[2]->transform().position(), {0.f, 0.f, 50.f}, "gate holder");
    auto* gate = spawner->PlayerObjects()[2]->GetComponentInChildren<MonoSpawner>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->id, ObjectID::GateCloth);
}

}  // namespace
