/*
 * Advances the engine frame by frame. Run turns the backend's clock, or a fixed step, into a
 * delta; RunFrame clamps it, hands it to Time, then calls the world and the registered systems in
 * turn. Time must advance first, because the number of fixed steps is read from it afterwards.
 */
#include "platform/runtime/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/object/World.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Coroutine.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
// Longest real time one frame may account for; a stall (debugger, window drag) must not
// turn into a burst of simulation.
constexpr double kMaxFrameDelta = 0.25;
}  // namespace

FrameLoop::FrameLoop(World& world) : _world(world) {}

void FrameLoop::RemoveSystem(IFrameSystem* system) { std::erase(_systems, system); }

void FrameLoop::RunFrame(double unscaledDelta) {
    const double workStart = WallSeconds();
    // A 3 second stall advances the frame by 0.25, and a negative delta by 0.
    Time::AdvanceFrame(std::clamp(unscaledDelta, 0.0, kMaxFrameDelta));

    const bool focus = Application::isFocused();
    // _lastFocus starts true, so an application that starts unfocused gets a broadcast in its
    // first frame.
    if (focus != _lastFocus) {
        _lastFocus = focus;
        _world.BroadcastFocus(focus);
    }

    _world.ProcessSceneLoads();
    _world.RunStarts();
    _world.coroutines().Tick();

    const int steps = Time::fixedStepsThisFrame();
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        _world.RunFixedUpdate();
        for (IFrameSystem* s : _systems) s->FixedStep();
        Time::EndFixedStep();
    }

    _world.RunUpdate();
    for (IFrameSystem* s : _systems) s->AfterUpdate();
    _world.RunLateUpdate();
    for (IFrameSystem* s : _systems) s->AfterLateUpdate();
    const double drawStart = WallSeconds();
    for (IFrameSystem* s : _systems) s->Draw();
    const double drawEnd = WallSeconds();
    _world.FlushDestroyed();
    const double frameEnd = WallSeconds();
    _frameSeconds += frameEnd - workStart;
    // With 2 ms before drawing, 5 ms of Draw and 1 ms after it, this adds 3 ms and _frameSeconds
    // gets 8 ms.
    _gameWorkSeconds += (drawStart - workStart) + (frameEnd - drawEnd);
}

int64_t FrameLoop::Run(IFrameBackend& backend, int64_t maxFrames, double fixedFrameDelta) {
    int64_t frames = 0;
    double last = backend.Now();
    backend.DriveFrames([&] {
        if (Application::QuitRequested() || (maxFrames >= 0 && frames >= maxFrames)) return false;
        backend.PollEvents();
        // Polling may itself request the quit; checking again ends the loop without simulating one
        // more frame.
        if (Application::QuitRequested()) return false;
        double delta = fixedFrameDelta;
        if (!backend.FixedFrameTime()) {
            const double now = backend.Now();
            delta = now - last;
            last = now;
        }
        RunFrame(delta);
        backend.Present();
        ++frames;
        return true;
    });
    _world.BroadcastQuit();
    Application::NotifyQuit();
    return frames;
}

}  // namespace engine
