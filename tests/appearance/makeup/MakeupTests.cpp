// The makeup's plain logic: when the mirror's completion check reports and completes (after a
// second, full at 1, a maxRatio of 0 done at once), and the heroine's makeup morph, which relays
// the mirror and puts the painted face on the face part of the mirror's makeup type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "appearance/makeup/MakeupMorph.h"
#include "appearance/makeup/MakeupProgress.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

using namespace engine;

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct ProgressLog {
    std::vector<float> reports;
    int fullAt = -1;  // frame of OnFull
    int completeAt = -1;
};

// Runs `frames` frames with the differing share `differing(frame)`, logging what is raised.
template <class Differing>
ProgressLog RunProgress(MakeupProgress& progress, int frames, Differing differing) {
    ProgressLog log;
    int frame = 0;
    auto a = progress.OnRatioUpdate.Subscribe([&](float r) { log.reports.push_back(r); });
    auto b = progress.OnFull.Subscribe([&] { log.fullAt = frame; });
    auto c = progress.OnComplete.Subscribe([&] { log.completeAt = frame; });
    for (frame = 1; frame <= frames; ++frame) progress.Update(kFrame, differing(frame));
    return log;
}

TEST(MakeupProgressTest, ReportingStartsAfterOneSecondAndTheLastReportIsAFullOne) {
    MakeupProgress progress(0.5f);
    // Painting goes from nothing to half the face over frames 60..120.
    const ProgressLog log = RunProgress(progress, 240, [](int frame) {
        return 1.f - 0.5f * std::clamp(static_cast<float>(frame - 60) / 60.f, 0.f, 1.f);
    });
    ASSERT_FALSE(log.reports.empty());
    // Frames 1..59 report nothing; frame 60 (1 s) is the first report, of nothing painted.
    EXPECT_EQ(log.reports.front(), 0.f);
    EXPECT_EQ(log.fullAt, 120);
    // One report per frame from frame 60 to 120, then the extra full one.
    EXPECT_EQ(log.reports.size(), 61u + 1u);
    for (size_t i = 0; i + 2 < log.reports.size(); ++i) EXPECT_LT(log.reports[i], 1.f) << i;
    EXPECT_EQ(log.reports.back(), 1.f);
    for (float r : log.reports) EXPECT_LE(r, 1.f);
    // Completion comes one second after the full report.
    EXPECT_EQ(log.completeAt, 180);
    EXPECT_EQ(progress.phase(), MakeupProgress::Phase::Complete);
}

TEST(MakeupProgressTest, AMaxRatioOfZeroCompletesAtTheFirstCheck) {
    for (float maxRatio : {0.f, -1.f, std::nanf("")}) {
        MakeupProgress progress(maxRatio);
        const ProgressLog log = RunProgress(progress, 200, [](int) { return 1.f; });  // nothing painted
        EXPECT_EQ(log.fullAt, 60) << maxRatio;
        ASSERT_FALSE(log.reports.empty());
        for (float r : log.reports) EXPECT_EQ(r, 1.f) << maxRatio;  // never a NaN or infinity
        EXPECT_EQ(log.completeAt, 120) << maxRatio;
    }
}

TEST(MakeupProgressTest, RatioIsThePaintedShareOverTheShareThatCounts) {
    struct Case {
        float maxRatio, differing, ratio;
    };
    const Case cases[] = {
        {0.5f, 1.f, 0.f},  {0.5f, 0.75f, 0.5f},        {0.8f, 0.6f, 0.5f}, {0.8f, 0.1f, 1.f},
        {1.f, 0.f, 1.f},   {0.5f, std::nanf(""), 0.f},  // a counter with nothing to count reads as nothing painted
        {0.5f, 1.5f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MakeupProgress(c.maxRatio).RatioFor(c.differing), c.ratio) << c.maxRatio << " " << c.differing;
    }
}

// --- the heroine's makeup morph ---

class FakeMirror : public Component, public IMakeupMirror {
public:
    MakeupType type = MakeupType::Lipstick;
    MaterialPtr painted = std::make_shared<Material>();
    std::vector<Color> modes;
    void StartMakeup(MakeupType t) override { type = t; }
    Transform* GetCameraPoint() const override { return nullptr; }
    void ChangeMakeupMode(const MakeupPreset& preset) override { modes.push_back(preset.color); }
    MakeupType CurrentType() const override { return type; }
    MaterialPtr ChangedMaterial() const override { return painted; }
};

class MakeupMorphTest : public ::testing::Test {
protected:
    MakeupMorphTest() {
        GameObject* heroine = world.CreateGameObject("Heroine");
        morph = heroine->AddComponent<MakeupMorph>();
        lips = world.CreateGameObject("Lips", &heroine->transform())->AddComponent<MeshRenderer>();
        eyes = world.CreateGameObject("Eyes", &heroine->transform())->AddComponent<MeshRenderer>();
        lips->SetSharedMaterials({lipsOriginal, lipsOriginal});
        eyes->SetSharedMaterials({eyesOriginal});
        morph->makeupParts = {{MakeupType::Lipstick, lips, 1}, {MakeupType::Eyeshadow, eyes, 0}};
        mirror = world.CreateGameObject("Mirror")->AddComponent<FakeMirror>();
    }
    World world;
    MakeupMorph* morph = nullptr;
    MeshRenderer* lips = nullptr;
    MeshRenderer* eyes = nullptr;
    FakeMirror* mirror = nullptr;
    MaterialPtr lipsOriginal = std::make_shared<Material>();
    MaterialPtr eyesOriginal = std::make_shared<Material>();
};

// After the makeup, the painted face goes onto the face part of the mirror's makeup type, in its
// slot, and nowhere else.
TEST_F(MakeupMorphTest, ThePaintedFaceGoesOnThePartOfTheMirrorsMakeupType) {
    mirror->type = MakeupType::Eyeshadow;
    morph->Initialize(*mirror);
    mirror->OnComplete.Raise();
    EXPECT_EQ(eyes->sharedMaterials()[0], mirror->painted);
    EXPECT_EQ(lips->sharedMaterials()[0], lipsOriginal);
    EXPECT_EQ(lips->sharedMaterials()[1], lipsOriginal);

    mirror->type = MakeupType::Lipstick;
    mirror->painted = std::make_shared<Material>();
    mirror->OnComplete.Raise();
    EXPECT_EQ(lips->sharedMaterials()[1], mirror->painted);
    EXPECT_EQ(lips->sharedMaterials()[0], lipsOriginal);
    EXPECT_EQ(morph->PartFor(MakeupType::Lipstick)->renderer.Get(), lips);
}

TEST_F(MakeupMorphTest, RelaysProgressAndVariantsAndTurnsTheCameraBackBeforeCompleting) {
    std::vector<std::string> order;
    std::vector<float> ratios;
    morph->SetCameraFollow([&] { order.push_back("camera"); });
    auto a = morph->OnRatioUpdate.Subscribe([&](float r) { ratios.push_back(r); });
    auto b = morph->OnComplete.Subscribe(
        [&] { order.push_back(lips->sharedMaterials()[1] == mirror->painted ? "complete with face" : "complete"); });
    MakeupPreset red;
    red.color = Color(1, 0, 0);
    morph->ChangeMakeup(red);  // no mirror yet: nothing to change
    EXPECT_TRUE(mirror->modes.empty());
    morph->Initialize(*mirror);
    morph->ChangeMakeup(red);
    ASSERT_EQ(mirror->modes.size(), 1u);
    EXPECT_EQ(mirror->modes[0], red.color);
    mirror->OnRatioUpdate.Raise(0.25f);
    mirror->OnRatioUpdate.Raise(1.f);
    EXPECT_EQ(ratios, (std::vector<float>{0.25f, 1.f}));
    mirror->OnComplete.Raise();
    EXPECT_EQ(order, (std::vector<std::string>{"camera", "complete with face"}));
}

TEST_F(MakeupMorphTest, AFacePartMissingOrADestroyedMorphLeavesEverythingAsItWas) {
    morph->makeupParts.pop_back();  // no eyeshadow part
    mirror->type = MakeupType::Eyeshadow;
    morph->Initialize(*mirror);
    int completes = 0;
    auto a = morph->OnComplete.Subscribe([&] { ++completes; });
    mirror->OnComplete.Raise();
    EXPECT_EQ(completes, 1);  // the run goes on even without a face to change
    EXPECT_EQ(eyes->sharedMaterials()[0], eyesOriginal);
    world.Destroy(&morph->gameObject());
    world.FlushDestroyed();
    mirror->OnComplete.Raise();
    mirror->OnRatioUpdate.Raise(0.5f);
    EXPECT_EQ(completes, 1);
}

}  // namespace
}  // namespace game
