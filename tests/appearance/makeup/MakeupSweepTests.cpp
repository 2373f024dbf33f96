// The shipped mirror painted the way a player's finger does it: plain sweeps from side to side,
// fed to the tool as its drag input a frame at a time. A player who sweeps without aiming at the
// lips or the lids must still finish the face in a few seconds of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "appearance/makeup/MakeupMirror.h"
#include "appearance/makeup/MakeupRegions.h"
#include "appearance/makeup/MakeupToolMove.h"
#include "core/data/GameEnums.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;

class MakeupSweepTest : public ::testing::Test {
protected:
    MakeupSweepTest() {
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        loop.AddSystem(&tweens);
    }
    ~MakeupSweepTest() override {
        engine::TweenManager::Main().Reset();
        engine::Resources::SetRoot(_previousRoot);
        engine::Time::Reset();
    }

    // The shipped mirror on the road, the makeup camera where the game puts it in front of the
    // face, and the makeup of `type` started with a variant of `color`.
    MakeupMirror* Start(MakeupType type, const engine::Color& color) {
        engine::GameObject* go = engine::Instantiate(std::string("Templates/Gates/MakeupMirror"));
        if (!go) return nullptr;
        MakeupMirror* mirror = go->GetComponent<MakeupMirror>();
        if (!mirror) return nullptr;
        loop.RunFrame(kFrame);  // Start hides the tool
        // The face as drawn, which the mirror paints a copy of.
        if (!mirror->parts.empty() && mirror->parts[0].paintable) {
            if (const engine::MaterialPtr& m = mirror->parts[0].paintable->sharedMaterial())
                _drawnFace = m->mainTexture();
        }
        mirror->StartMakeup(type);
        mirror->ChangeMakeupMode(MakeupPreset{color, "SoftDisc", ""});
        if (engine::Transform* point = mirror->GetCameraPoint()) {
            // The makeup camera's offsets: 2.5 in front of the point, a little below it.
            auto* cam = world.CreateGameObject("Makeup Camera")->AddComponent<engine::Camera>();
            const Vector3 eye = point->TransformPoint({0.f, -0.2f, 2.5f});
            cam->transform().SetPosition(eye);
            cam->transform().LookAt(point->TransformPoint({0.f, -0.5f, 0.f}));
        }
        return mirror;
    }

    // Sweeps the tool from side to side (full drag one way for `sweepSeconds`, then the other),
    // drifting up and down by `drift` of a full drag. The game seconds from the contact until the
    // mirror has seen enough paint, or -1 when it has not after `limitSeconds`.
    double SweepUntilDone(MakeupMirror& mirror, double sweepSeconds, float drift, double limitSeconds,
                          double frame = kFrame) {
        MakeupToolMove* tool = mirror.toolMove.Get();
        if (!tool) return -1.0;
        double t = 0.0;
        tool->SetInput([&t, sweepSeconds, drift] {
            const bool right = std::fmod(t, 2.0 * sweepSeconds) < sweepSeconds;
            return Vector2(right ? 1.f : -1.f, drift * std::sin(static_cast<float>(t) * 1.3f));
        });
        while (t < limitSeconds && mirror.state() == MakeupMirror::State::Painting) {
            loop.RunFrame(frame);
            t += frame;
        }
        tool->SetInput({});
        return mirror.state() == MakeupMirror::State::Painting ? -1.0 : t;
    }

    engine::World world;
    engine::TweenSystem tweens;
    engine::FrameLoop loop{world};
    engine::TextureId _drawnFace = 0;

private:
    std::filesystem::path _previousRoot;
};

// A second of it is the tool gliding in; a player sweeping briskly or slowly, straight or
// drifting up and down, is done a few seconds later, on a slow machine's long frames too.
TEST_F(MakeupSweepTest, PlainSweepsFinishTheFaceInAFewSecondsOfGameTime) {
    constexpr double kBoundSeconds = 8.0;
    struct Case {
        MakeupType type;
        double sweepSeconds;  // one sweep, one way
        float drift;
        double frame = kFrame;
    };
    constexpr double kSlowFrame = 1.0 / 12.0;
    const Case cases[] = {
        {MakeupType::Lipstick, 0.3, 0.f},
        {MakeupType::Lipstick, 0.4, 0.35f},
        {MakeupType::Lipstick, 0.8, 0.35f},
        {MakeupType::Lipstick, 1.5, 0.f},
        {MakeupType::Lipstick, 0.5, 0.35f, kSlowFrame},
        {MakeupType::Eyeshadow, 0.4, 0.f},
        {MakeupType::Eyeshadow, 0.4, 0.35f},
        {MakeupType::Eyeshadow, 0.8, 0.f},
        {MakeupType::Eyeshadow, 1.5, 0.35f},
        {MakeupType::Eyeshadow, 0.5, 0.35f, kSlowFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", sweeps of " << c.sweepSeconds
                                          << " s, drift " << c.drift << ", frames of " << c.frame << " s");
        MakeupMirror* mirror = Start(c.type, engine::Color(0.8f, 0.2f, 0.3f, 1.f));
        ASSERT_NE(mirror, nullptr);
        const double seconds = SweepUntilDone(*mirror, c.sweepSeconds, c.drift, 60.0, c.frame);
        EXPECT_GT(seconds, 1.0) << "the tool waits a second before it paints";
        EXPECT_LE(seconds, kBoundSeconds) << "-1: not done after a minute";
        mirror->gameObject().SetActive(false);
    }
}

// Lipstick goes on the lips only: outside the lips' oval the face is as drawn, the oval's core
// takes the colour, and its rim fades from one to the other.
TEST_F(MakeupSweepTest, TheMakeupKeepsToItsShapeWithSoftEdges) {
    const engine::Color plum(0.55f, 0.15f, 0.3f, 1.f);
    MakeupMirror* mirror = Start(MakeupType::Lipstick, plum);
    ASSERT_NE(mirror, nullptr);
    const MakeupRegions* regions = mirror->makeupRegions.Get();
    ASSERT_NE(regions, nullptr);
    const MakeupRegion* lips = regions->For(MakeupType::Lipstick);
    ASSERT_TRUE(lips && lips->Shaped());
    ASSERT_GT(SweepUntilDone(*mirror, 0.4, 0.2f, 20.0), 0.0);
    loop.RunFrame(kFrame);
    const engine::TextureData* painted = engine::Textures::Get(mirror->ChangedMaterial()->mainTexture());
    const engine::TextureData* original = engine::Textures::Get(_drawnFace);
    ASSERT_TRUE(painted && original);
    ASSERT_EQ(painted->width, original->width);
    int outside = 0, core = 0, rim = 0;
    for (int y = 0; y < painted->height; ++y) {
        for (int x = 0; x < painted->width; ++x) {
            const Vector2 uv((static_cast<float>(x) + 0.5f) / static_cast<float>(painted->width),
                             1.f - (static_cast<float>(y) + 0.5f) / static_cast<float>(painted->height));
            const size_t i = (static_cast<size_t>(y) * painted->width + x) * 4;
            const float cover = lips->Cover(uv);
            const int r = painted->rgba[i], r0 = original->rgba[i];
            if (cover == 0.f) {
                outside += r == r0 && painted->rgba[i + 1] == original->rgba[i + 1] ? 0 : 1;
            } else if (cover >= 1.f) {
                core += std::abs(r - static_cast<int>(std::lround(plum.r * 255.f))) <= 13 ? 0 : 1;
            } else if (cover > 0.3f && cover < 0.7f) {
                // Half way up the rim: between the face's colour and the lipstick's.
                const int target = static_cast<int>(std::lround(plum.r * 255.f));
                const int lo = std::min(r0, target), hi = std::max(r0, target);
                rim += (r > lo + 5 && r < hi - 5) || hi - lo < 20 ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(outside, 0) << "texels outside the lips changed";
    EXPECT_EQ(core, 0) << "texels of the lips' core without the colour";
    EXPECT_EQ(rim, 0) << "rim texels painted hard or not at all";
}

}  // namespace
}  // namespace game::testing
