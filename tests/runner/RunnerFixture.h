// Shared set-up of the runner tests: a world with the pointer handler and input service, straight
// roads built in code, runners with a follower and a body to steer, and a manual clock that runs
// whole frames with the pointer fed between them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input/InputService.h"
#include "core/services/AllServices.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace game::testing {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr float kPointerX = 270.f;
inline constexpr float kPointerY = 100.f;

class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        engine::Time::Reset();
        engine::Input::ResetForTests();
        InputHandler::ResetShared();
        AllServices::Container().Clear();
        // Made first so it measures the pointer before the runners read it in the same frame.
        auto* handler = world.CreateGameObject("InputHandler")->AddComponent<InputHandler>();
        AllServices::Container().RegisterSingle<IInputService>(std::make_shared<InputService>(handler));
        // The pointer rests where presses happen, so a press reads as no movement.
        engine::Input::FeedPointerMove(kPointerX, kPointerY);
        engine::Input::BeginFrame();
    }
    ~RunnerTest() override {
        AllServices::Container().Clear();
        InputHandler::ResetShared();
        engine::Input::ResetForTests();
        engine::Time::Reset();
    }

    // A straight road along +z from the origin.
    engine::Spline* Road(const std::string& name, float length) {
        auto* spline = world.CreateGameObject(name)->AddComponent<engine::Spline>();
        spline->SetType(engine::SplineType::Linear);
        spline->SetPoints({engine::SplinePoint({0, 0, 0}), engine::SplinePoint({0, 0, length})});
        return spline;
    }

    // A runner object with a follower, the movement `T` and a "Body" child as its steering target.
    template <class T>
    T* Runner(const std::string& name) {
        engine::GameObject* go = world.CreateGameObject(name);
        go->AddComponent<engine::SplineFollower>();
        T* movement = go->AddComponent<T>();
        body = world.CreateGameObject("Body", &go->transform());
        movement->target = &body->transform();
        return movement;
    }

    // One frame, with the pointer events already fed for it.
    void Frame() { loop.RunFrame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            Frame();
        }
    }
    void Press() {
        engine::Input::BeginFrame();
        engine::Input::FeedPointerDown(_x, kPointerY);
        Frame();
    }
    void Release() {
        engine::Input::BeginFrame();
        engine::Input::FeedPointerUp(_x, kPointerY);
        Frame();
    }
    // Held frames, each moving the pointer `dx` pixels sideways.
    void Drag(float dx, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            _x += dx;
            engine::Input::FeedPointerMove(_x, kPointerY);
            Frame();
        }
    }

    engine::World world;
    engine::FrameLoop loop{world};
    engine::GameObject* body = nullptr;

private:
    float _x = kPointerX;
};

}  // namespace game::testing
