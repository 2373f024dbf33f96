// The keyboard steers as a finger does: holding the steering keys (arrows or A/D, with Space to
// run straight) moves the heroine along and across the road exactly as the drag they stand for,
// frame by frame, through her run-up, her turns and after the keys are let go.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/input/InputService.h"
#include "core/services/AllServices.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"
#include "runner/PlayerMovement.h"

using namespace engine;

namespace game::testing {
namespace {

constexpr double kKeyFrame = 1.0 / 60.0;
constexpr float kKeyPointerY = 100.f;

// One stretch of a script: which key is held (Space runs without steering) for how many frames.
struct KeyHold {
    Key key;
    int frames;
};

struct KeyCase {
    const char* name;
    std::vector<KeyHold> holds;
    int framesAfterRelease;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

float SideOf(Key key) {
    if (key == Key::Left || key == Key::A) return -1.f;
    if (key == Key::Right || key == Key::D) return 1.f;
    return 0.f;
}

// Where her body is and how it is turned at the end of each frame.
struct SteerFrame {
    Vector3 position{0.f};
    Quaternion rotation{QuatIdentity};
};

// A drag measures its pixels as differences of absolute pointer positions, the keys add them up
// directly: the two agree to float rounding, far below anything a player could see.
constexpr float kSameSpot = 1e-4f;

bool SameSpot(const SteerFrame& a, const SteerFrame& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a.position[i] - b.position[i]) > kSameSpot) return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a.rotation[i] - b.rotation[i]) > kSameSpot) return false;
    }
    return true;
}

std::vector<SteerFrame> Play(const KeyCase& c, bool byKeys) {
    Time::Reset();
    Input::ResetForTests();
    Keyboard::ResetForTests();
    InputHandler::ResetShared();
    AllServices::Container().Clear();
    std::vector<SteerFrame> trace;
    {
        World world;
        FrameLoop loop(world);
        auto* handler = world.CreateGameObject("InputHandler")->AddComponent<InputHandler>();
        AllServices::Container().RegisterSingle<IInputService>(std::make_shared<InputService>(handler));
        auto* road = world.CreateGameObject("Road")->AddComponent<Spline>();
        road->SetType(SplineType::Linear);
        road->SetPoints({SplinePoint({0, 0, 0}), SplinePoint({0, 0, 500})});
        GameObject* runner = world.CreateGameObject("Heroine");
        runner->AddComponent<SplineFollower>();
        auto* heroine = runner->AddComponent<PlayerMovement>();
        GameObject* body = world.CreateGameObject("Body", &runner->transform());
        heroine->target = &body->transform();
        heroine->Initialize(road);
        heroine->StartMove();

        float pointerX = 270.f;
        Input::FeedPointerMove(pointerX, kKeyPointerY);
        const auto frame = [&] {
            loop.RunFrame(kKeyFrame);
            trace.push_back({body->transform().position(), body->transform().localRotation()});
        };
        bool first = true;
        Key held = Key::Count;
        for (const KeyHold& hold : c.holds) {
            for (int i = 0; i < hold.frames; ++i) {
                Input::BeginFrame();
                Keyboard::BeginFrame();
                if (byKeys) {
                    if (held != hold.key) {
                        if (held != Key::Count) Keyboard::FeedKey(held, false);
                        Keyboard::FeedKey(hold.key, true);
                        held = hold.key;
                    }
                } else if (first) {
                    Input::FeedPointerDown(pointerX, kKeyPointerY);  // a press is not movement
                } else {
                    pointerX +=
                        SideOf(hold.key) * InputHandler::KeySteerPixelsPerSecond * static_cast<float>(kKeyFrame);
                    Input::FeedPointerMove(pointerX, kKeyPointerY);
                }
                first = false;
                frame();
            }
        }
        Input::BeginFrame();
        Keyboard::BeginFrame();
        if (byKeys) {
            Keyboard::FeedKey(held, false);
        } else {
            Input::FeedPointerUp(pointerX, kKeyPointerY);
        }
        frame();
        for (int i = 0; i < c.framesAfterRelease; ++i) {
            Input::BeginFrame();
            Keyboard::BeginFrame();
            frame();
        }
    }
    AllServices::Container().Clear();
    InputHandler::ResetShared();
    Keyboard::ResetForTests();
    Input::ResetForTests();
    Time::Reset();
    return trace;
}

class KeySteeringTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeySteeringTest, TheKeysPutHerWhereTheEquivalentDragDoes) {
    const KeyCase c = GetParam();
    const std::vector<SteerFrame> byKeys = Play(c, true);
    const std::vector<SteerFrame> byDrag = Play(c, false);
    ASSERT_EQ(byKeys.size(), byDrag.size());
    for (size_t i = 0; i < byKeys.size(); ++i) {
        ASSERT_TRUE(SameSpot(byKeys[i], byDrag[i]))
            << "frame " << i << ": keys at x " << byKeys[i].position.x << " z " << byKeys[i].position.z
            << ", drag at x " << byDrag[i].position.x << " z " << byDrag[i].position.z;
    }
    // She ran and, when steered, left the middle of the road.
    EXPECT_GT(byKeys.back().position.z, 1.f);
    bool steered = false;
    for (const KeyHold& hold : c.holds) steered = steered || SideOf(hold.key) != 0.f;
    if (steered) {
        EXPECT_NE(byKeys.back().position.x, 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, KeySteeringTest,
    ::testing::Values(KeyCase{"SpaceRunsStraight", {{Key::Space, 120}}, 30},
                      KeyCase{"RightArrow", {{Key::Right, 90}}, 60},
                      KeyCase{"LeftThenRightArrows", {{Key::Left, 40}, {Key::Right, 70}, {Key::Space, 20}}, 60},
                      KeyCase{"AAndD", {{Key::Space, 10}, {Key::A, 30}, {Key::D, 15}, {Key::A, 5}}, 45},
                      // Held against the limit of the road for two seconds.
                      KeyCase{"IntoTheSideOfTheRoad", {{Key::D, 120}}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
