// The makeup mirror on a small quad face with a manual clock: it paints the first part of the
// outfit's makeup type, the brush paints where the tool points, reports start a second after the
// contact and end with a full one, the mirror slides away and the heroine's face takes the
// painted material; the tool's limits shift with its start; the heroine stops at the mirror and
// runs on a second after the makeup; the face regions' content check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../AppearanceFixture.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/makeup/MakeupMirror.h"
#include "appearance/makeup/MakeupMorph.h"
#include "appearance/makeup/MakeupRegions.h"
#include "appearance/makeup/MakeupToolMove.h"
#include "core/data/GameEnums.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Checks a mirror from contact to disappearance on scenes built in code, then its tool, the
// heroine's stop and the region records on their own. In the painting tests StartMakeup picks a
// part, ChangeMakeupMode sets the colour, time passes until the tool is free, and PaintTopHalf
// moves the tool holder until the mirror leaves its Painting state. What happens is read from the
// mirror's events, its state and the texels of its material. The tool tests call Step directly
// with chosen frame times, and the region test needs no world at all.
const Color kSkin{0.9f, 0.75f, 0.6f, 1.f};
// The green channel tells paint from skin, 0.1 against 0.75; red is 0.9 in both and would show
// nothing.
const Color kRed{0.9f, 0.1f, 0.2f, 1.f};

class MakeupMirrorTest : public AppearanceTest {
protected:
    void SetUp() override {
        AppearanceTest::SetUp();
        mirrorGo = world.CreateGameObject("Mirror");
        mirrorGo->SetTag(TagsAndLayers::MakeupMirrorTag);
        collider = mirrorGo->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        mirror = mirrorGo->AddComponent<MakeupMirror>();
        mirror->faceSize = 32;
        mirror->brushRadius = 0.1f;

        // The face: a unit quad facing the tool (-z), painted through its uvs.
        auto* face = Child("Face")->AddComponent<engine::MeshRenderer>();
        face->SetMesh("Quad");
        face->SetSharedMaterial(Own(kSkin));
        defaultFace = Child("DefaultFace");
        holder = Child("ToolHolder");
        holder->transform().SetLocalPosition({0.f, 0.f, -0.5f});
        tool = holder->AddComponent<MakeupToolMove>();
        tool->SetInput([] { return Vector2(0.f); });  // the test places the tool itself
        tip = world.CreateGameObject("Tip", &holder->transform());
        auto* deactivate = Child("DeactivatePoint");
        deactivate->transform().SetLocalPosition({0.f, -3.f, 0.f});

        mirror->paintSphere = &tip->transform();
        mirror->toolHolder = holder;
        mirror->toolMove = tool;
        mirror->defaultFace = defaultFace;
        mirror->collider = collider;
        mirror->deactivatePoint = &deactivate->transform();
        // A lipstick part and two eyeshadow parts: the first of the type is the one painted.
        for (MakeupType type : {MakeupType::Lipstick, MakeupType::Eyeshadow, MakeupType::Eyeshadow}) {
            MirrorMakeupPart part;
            part.type = type;
            part.cameraPoint = &Child("CameraPoint")->transform();
            // The three parts share one face renderer, so a test can tell them apart only by their
            // index, type, tool or points.
            part.paintable = face;
            part.tool = Child("Tool");
            auto* start = Child("Start");
            start->transform().SetLocalPosition({0.f, 0.25f, -0.5f});
            part.toolPoint = &start->transform();
            // Enough is a fifth of the face here, which the strokes of PaintTopHalf over half of
            // it can reach before they run out.
            part.maxRatio = 0.2f;
            mirror->parts.push_back(part);
        }
        Frame();  // Start hides the tool and the faces
    }

    engine::GameObject* Child(const char* name) { return world.CreateGameObject(name, &mirrorGo->transform()); }

    // Runs the brush along rows over the top half of the face, a frame per point, until the
    // mirror has seen enough. The number of frames it took, or -1 when it never had enough.
    int PaintTopHalf() {
        int frames = 0;
        // Five rows 0.1 apart with stamps every 0.05 overlap under a brush radius of 0.1, so no
        // gaps are left between strokes.
        for (float y = 0.45f; y >= 0.05f; y -= 0.1f) {
            for (float x = -0.45f; x <= 0.45f; x += 0.05f) {
                // Checked before each stamp, so the count stops at the frame that ended the
                // painting, and a mirror that was not painting to begin with gives 0.
                if (mirror->state() != MakeupMirror::State::Painting) return frames;
                holder->transform().SetLocalPosition({x, y, -0.5f});
                Frame();
                ++frames;
            }
        }
        // The very last stamp may be the one that finished it, and the loop has no further check
        // for that.
        return mirror->state() == MakeupMirror::State::Painting ? -1 : frames;
    }

    engine::GameObject* mirrorGo = nullptr;
    engine::BoxCollider* collider = nullptr;
    MakeupMirror* mirror = nullptr;
    engine::GameObject* defaultFace = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* tip = nullptr;
    MakeupToolMove* tool = nullptr;
};

TEST_F(MakeupMirrorTest, TheFirstPartOfTheOutfitsTypeIsPaintedAndTheMirrorGetsReady) {
    EXPECT_FALSE(holder->activeSelf()) << "the tool waits hidden for the heroine";
    mirror->StartMakeup(MakeupType::Eyeshadow);
    // parts[0] is lipstick and parts[2] is eyeshadow too, so index 1 shows both that the type is
    // matched and that the first match wins.
    ASSERT_EQ(mirror->CurrentPart(), &mirror->parts[1]);
    EXPECT_EQ(mirror->CurrentType(), MakeupType::Eyeshadow);
    EXPECT_EQ(mirror->GetCameraPoint(), mirror->parts[1].cameraPoint.Get());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(mirror->parts[1].tool->activeSelf());
    EXPECT_FALSE(defaultFace->activeSelf());
    EXPECT_TRUE(mirror->parts[1].paintable->gameObject().activeSelf());
    EXPECT_FALSE(collider->enabled()) << "she touches the mirror once";
    EXPECT_FLOAT_EQ(holder->transform().localPosition().y, 0.25f) << "the tool starts at the part's point";
    ASSERT_NE(mirror->ChangedMaterial(), nullptr);
    // Pointer equality: the face wears the very material that the brush changes, not a copy.
    EXPECT_EQ(mirror->parts[1].paintable->sharedMaterial(), mirror->ChangedMaterial());
}

TEST_F(MakeupMirrorTest, PaintingReportsFromASecondOnAndCompletesWithTheFaceOnTheHeroine) {
    // The heroine's makeup morph follows this mirror.
    auto* morph = world.CreateGameObject("Morphs", &root->transform())->AddComponent<MakeupMorph>();
    MakeupPart face;
    face.type = MakeupType::Eyeshadow;
    face.renderer = skin;
    morph->makeupParts.push_back(face);
    morph->Initialize(*mirror);

    std::vector<float> reports;
    int completes = 0;
    auto a = mirror->OnRatioUpdate.Subscribe([&](float r) { reports.push_back(r); });
    auto b = mirror->OnComplete.Subscribe([&] { ++completes; });
    mirror->StartMakeup(MakeupType::Eyeshadow);
    mirror->ChangeMakeupMode(MakeupPreset{kRed, "", ""});
    // Two halves of the same second: the first must stay silent, the second brings the first
    // report.
    Run(0.5f);
    EXPECT_TRUE(reports.empty()) << "nothing is reported in the first second";
    Run(0.5f);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0.f) << "nothing painted yet";
    // The tool waited a second after the contact; now the brush paints where it points.
    const engine::TextureData* pixels = engine::Textures::Get(mirror->ChangedMaterial()->mainTexture());
    // The pointer is kept and read again after later frames, so the checks below rely on the
    // mirror painting into this same texture data.
    ASSERT_NE(pixels, nullptr);
    auto texel = [&](int x, int y) {
        // Four bytes a texel, rows counted from the top: texel (3, 3) of a 32-wide face starts at
        // byte (3 * 32 + 3) * 4 = 396.
        const size_t i = (static_cast<size_t>(y) * pixels->width + x) * 4;
        return Color(pixels->rgba[i] / 255.f, pixels->rgba[i + 1] / 255.f, pixels->rgba[i + 2] / 255.f, 1.f);
    };
    // On the unit quad x -0.4 and y 0.4 lie a tenth in from the left and top edges, and 0.1 * 32 =
    // 3.2 falls in texel (3, 3).
    holder->transform().SetLocalPosition({-0.4f, 0.4f, -0.5f});  // over the top-left corner
    Frame();
    EXPECT_NEAR(texel(3, 3).g, kRed.g, 0.05f);
    EXPECT_NEAR(texel(28, 28).g, kSkin.g, 0.02f) << "the opposite corner is untouched";
    const int frames = PaintTopHalf();
    ASSERT_GT(frames, 1) << "a fifth of the face takes more than one stamp";
    EXPECT_EQ(reports.back(), 1.f);
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i], reports[i - 1]) << i;
    EXPECT_EQ(mirror->state(), MakeupMirror::State::Finishing);
    // Texel row 28 lies at about y -0.39, while the strokes end near 0.05 with a radius of 0.1, so
    // only the mirror's own finish can have coloured it.
    EXPECT_NEAR(texel(28, 28).g, kRed.g, 0.05f) << "at full the last wide stroke finishes the region";
    EXPECT_LT(mirror->counter()->DifferingShare(), 0.05f);

    Run(1.f);
    EXPECT_EQ(completes, 1) << "a second after the full report";
    EXPECT_EQ(skin->sharedMaterial(), mirror->ChangedMaterial()) << "the painted face is hers now";
    Run(1.1f);
    EXPECT_EQ(mirror->state(), MakeupMirror::State::Gone);
    EXPECT_NEAR(mirrorGo->transform().localPosition().y, -3.f, 1e-4f) << "slid down to the deactivate point";
    EXPECT_FALSE(mirror->parts[1].paintable->gameObject().activeSelf());
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(tool->Moving());
    EXPECT_EQ(completes, 1);
}

TEST_F(MakeupMirrorTest, AMirrorWithoutAPartOfTheTypeLetsTheHeroinePass) {
    mirror->parts.resize(1);  // lipstick only
    int completes = 0;
    auto a = mirror->OnComplete.Subscribe([&] { ++completes; });
    mirror->StartMakeup(MakeupType::Eyeshadow);
    // No frame has run since StartMakeup, so the completion comes from within that call.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(collider->enabled());
}

// --- The tool -----------------------------------------------------------------------------

class MakeupToolTest : public AppearanceTest {
protected:
    MakeupToolMove* MakeTool(float startY) {
        auto* go = world.CreateGameObject("Tool", &root->transform());
        go->transform().SetLocalPosition({0.f, startY, 0.f});
        // The limits are left as the component sets them, from -2 to 2 both ways, and the tests
        // below count on that.
        auto* t = go->AddComponent<MakeupToolMove>();
        t->moveSpeed = 2.f;
        t->inertiaFactor = 1000.f;  // follows the input at once
        return t;
    }
};

TEST_F(MakeupToolTest, TheVerticalLimitsShiftWithTheStartPoint) {
    struct Case {
        float toolY, startY;
        Vector2 limits;
    };
    const Case cases[] = {
        {0.f, 1.f, {-1.f, 3.f}},  // started 1 above where it was
        {0.f, 0.f, {-2.f, 2.f}},
        {1.f, -1.f, {-4.f, 0.f}},
    };
    for (const Case& c : cases) {
        // A fresh tool for each case, because StartMove changes the limits in place and the shifts
        // would add up.
        MakeupToolMove* t = MakeTool(c.toolY);
        t->StartMove({0.f, c.startY, 0.f}, 0.f);
        // The shift is the start's y less the tool's own y: from 1 to -1 is -2, which turns -2..2
        // into -4..0.
        EXPECT_FLOAT_EQ(t->verticalLimits.x, c.limits.x) << c.startY;
        EXPECT_FLOAT_EQ(t->verticalLimits.y, c.limits.y) << c.startY;
        EXPECT_EQ(t->horizontalLimits, Vector2(-2.f, 2.f)) << "sideways nothing shifts";
        EXPECT_FLOAT_EQ(t->transform().localPosition().y, c.startY);
    }
}

TEST_F(MakeupToolTest, TheToolFollowsTheDragAfterItsDelayAndStaysInsideItsLimits) {
    MakeupToolMove* t = MakeTool(0.f);
    t->StartMove({0.f, 1.f, 0.f}, 0.5f);  // limits (-1, 3)
    t->Step(0.25f, {1.f, 1.f});
    EXPECT_EQ(t->transform().localPosition(), Vector3(0.f, 1.f, 0.f)) << "still gliding in";
    // The first of these two steps only uses up the rest of the half-second delay; the second
    // moves 2 units a second * 0.25 s = 0.5 both ways.
    t->Step(0.25f, {1.f, 1.f});
    t->Step(0.25f, {1.f, 1.f});
    EXPECT_NEAR(t->transform().localPosition().x, 0.5f, 1e-5f) << "full input: moveSpeed units a second";
    EXPECT_NEAR(t->transform().localPosition().y, 1.5f, 1e-5f);
    // Ten seconds at full input would carry it 20 units, so the final place shows the limits and
    // not the distance.
    for (int i = 0; i < 40; ++i) t->Step(0.25f, {1.f, 1.f});
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, 2.f);
    EXPECT_FLOAT_EQ(t->transform().localPosition().y, 3.f);
    for (int i = 0; i < 40; ++i) t->Step(0.25f, {-5.f, -5.f});  // input beyond full counts as full
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, -2.f);
    EXPECT_FLOAT_EQ(t->transform().localPosition().y, -1.f);
    t->StopMove();
    t->Step(0.25f, {1.f, 1.f});
    EXPECT_FLOAT_EQ(t->transform().localPosition().x, -2.f) << "a stopped tool stays";
}

TEST_F(MakeupToolTest, AFingerAtOneSpeedMovesTheToolAlikeAtAnyFrameRate) {
    // A finger moving 300 pixels a second for half a second: the axes read its movement per
    // frame (pixels times the sensitivity of 0.1), which a slow frame holds more of.
    float travelled[2] = {};
    const float frameRates[2] = {60.f, 12.f};
    for (int r = 0; r < 2; ++r) {
        MakeupToolMove* t = MakeTool(0.f);
        t->StartMove({0.f, 0.f, 0.f}, 0.f);
        const float dt = 1.f / frameRates[r];
        // The small margin keeps rounding in the sum from adding a frame: 30 frames at 60 a second
        // and 6 at 12.
        for (float elapsed = 0.f; elapsed < 0.5f - 1e-4f; elapsed += dt) {
            // Gives 0.5 for each frame at 60 a second and 2.5 at 12; PointerRate has to bring both
            // to the same input or the two tools would end apart.
            const Vector2 axes(300.f * dt * 0.1f, 0.f);
            t->Step(dt, MakeupToolMove::PointerRate(axes, dt));
        }
        travelled[r] = t->transform().localPosition().x;
    }
    EXPECT_NEAR(travelled[0], 0.5f, 1e-3f) << "half of full input (5 pixels a 60 Hz frame) for half a second at 2 units a second";
    EXPECT_NEAR(travelled[1], travelled[0], 1e-3f) << "the same finger, the same way at 12 frames a second";
    EXPECT_EQ(MakeupToolMove::PointerRate({1.f, 1.f}, 0.f), Vector2(0.f)) << "a frame of no time moves nothing";
}

// --- The heroine at the mirror -----------------------------------------------------------

class CountingMovement final : public engine::Component, public IEntityMovement {
public:
    // Nothing moves here; the counts alone show when the builder stops and restarts the runner.
    int stops = 0;
    int starts = 0;
    void StopMove(bool) override { ++stops; }
    void StartMove() override { ++starts; }
};

TEST_F(MakeupMirrorTest, TheHeroineStopsAtTheMirrorAndRunsOnASecondAfterTheMakeup) {
    auto* morphs = world.CreateGameObject("Morphs", &root->transform());
    auto* morph = morphs->AddComponent<MakeupMorph>();
    MakeupPart face;
    face.type = MakeupType::Lipstick;
    face.renderer = skin;
    morph->makeupParts.push_back(face);
    auto* movement = root->AddComponent<CountingMovement>();
    auto* builder = root->AddComponent<PlayerBuilder>();
    builder->model = &model->transform();
    builder->componentsHolder = morphs;
    builder->Initialize(movement, LevelMetaData{});
    int makeups = 0, finished = 0;
    engine::Transform* camera = nullptr;
    builder->SetMakeupCameraSwitch([&](engine::Transform* point) { camera = point; });
    auto a = builder->OnMakeup.Subscribe([&] { ++makeups; });
    auto b = builder->OnFinishMakeup.Subscribe([&] { ++finished; });
    Frame();

    // Called by hand with the mirror's collider, so the contact needs no physics step and happens
    // at a known moment.
    builder->OnTriggerEnter(*collider);
    EXPECT_EQ(movement->stops, 1);
    EXPECT_EQ(makeups, 1);
    EXPECT_EQ(mirror->CurrentType(), MakeupType::Lipstick) << "an outfit without a type asks for lipstick";
    EXPECT_EQ(camera, mirror->GetCameraPoint());
    mirror->ChangeMakeupMode(MakeupPreset{kRed, "", ""});
    Run(1.f);
    // Above 0 rules out both failures: -1 for never enough and 0 for a mirror that was not
    // painting.
    ASSERT_GT(PaintTopHalf(), 0);
    Run(1.f);  // the finished face is shown for a second, then the mirror completes
    EXPECT_EQ(skin->sharedMaterial(), mirror->ChangedMaterial());
    EXPECT_EQ(movement->starts, 0) << "she waits a moment before running on";
    Run(1.05f);
    EXPECT_EQ(movement->starts, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(movement->stops, 1);
}

// --- Face regions --------------------------------------------------------------------------

TEST(MakeupRegionsTest, TheCheckNamesEachFaultyRegion) {
    struct Case {
        const char* name;
        std::vector<MakeupRegion> regions;
        std::vector<std::string> problems;
    };
    // Two well-formed regions that the faulty cases borrow, so that the problems they list come
    // from the one region changed or repeated.
    const MakeupRegion lips{MakeupType::Lipstick, {0.4f, 0.2f}, {0.6f, 0.3f}};
    const MakeupRegion eyes{MakeupType::Eyeshadow, {0.3f, 0.5f}, {0.7f, 0.7f}};
    // In the second case u 1.2 leaves the texture; in the third uvMin.x 0.6 exceeds uvMax.x 0.4. A
    // repeated type leaves the other one without a region, so the last case expects two problems.
    const Case cases[] = {
        {"both types", {lips, eyes}, {}},
        {"outside the texture",
         {lips, {MakeupType::Eyeshadow, {0.3f, 0.5f}, {1.2f, 0.7f}}},
         {"F: regions[1]: expected uvMin and uvMax inside 0..1"}},
        {"empty",
         {{MakeupType::Lipstick, {0.6f, 0.2f}, {0.4f, 0.3f}}, eyes},
         {"F: regions[0]: expected uvMin below and left of uvMax (the rectangle is empty)"}},
        {"a type twice and one missing",
         {lips, lips},
         {"F: regions[1].type: a second region for this makeup type",
          "F: regions: expected a region for makeup type Eyeshadow"}},
    };
    for (const Case& c : cases) {
        MakeupRegions record;
        record.regions = c.regions;
        // Compares the whole list, so wording, order and an extra problem all count; the argument
        // is the prefix of each message.
        EXPECT_EQ(record.Problems("F"), c.problems) << c.name;
    }
}

}  // namespace
}  // namespace game::testing
