// FrameLoop: runs one frame of the engine in a fixed order and, with a backend, frame after
// frame until the application quits. Engine services that later join the frame (physics,
// tweens, drawing) plug in as IFrameSystem; the order within a frame is:
//   backend events -> focus/quit notifications -> scene loads -> Start -> coroutines ->
//   fixed steps (FixedUpdate, then systems' FixedStep: physics and contacts) -> Update ->
//   systems' AfterUpdate (tweens, delayed calls) -> LateUpdate -> systems' Draw ->
//   end-of-frame destruction -> backend present.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class World;

class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void FixedStep() {}
    virtual void AfterUpdate() {}
    virtual void AfterLateUpdate() {}
    virtual void Draw() {}
};

// Where frames come from: a window and its clock, or a headless stand-in.
class IFrameBackend {
public:
    virtual ~IFrameBackend() = default;
    // Pumps window and input events; reports focus and quit through Application.
    virtual void PollEvents() = 0;
    // Seconds since some fixed point, for frame deltas.
    virtual double Now() = 0;
    // Shows the drawn frame (and, for windowed backends, waits for the target frame rate).
    virtual void Present() = 0;
    // Headless backends step a fixed time per frame instead of reading the clock.
    virtual bool FixedFrameTime() const { return false; }
    // Calls `frame` until it returns false. A browser owns its page's loop: its backend hands
    // `frame` to the browser once per display refresh and does not return.
    virtual void DriveFrames(const std::function<bool()>& frame) {
        while (frame()) {}
    }
};

class FrameLoop {
public:
    explicit FrameLoop(World& world);

    void AddSystem(IFrameSystem* system) { _systems.push_back(system); }
    void RemoveSystem(IFrameSystem* system);

    // One frame that advanced `unscaledDelta` seconds of real time.
    void RunFrame(double unscaledDelta);

    // Frames until Application::QuitRequested() or `maxFrames` (negative: no limit) frames ran,
    // then raises the quit notification once. Returns the number of frames run. With a backend
    // that drives the frames itself (the browser's), it does not return.
    int64_t Run(IFrameBackend& backend, int64_t maxFrames = -1, double fixedFrameDelta = 1.0 / 60.0);

    // Wall time summed over frames: whole frames (game work, render collection and draw
    // submission; not presenting, which waits for the display), and the game work alone
    // (everything but the systems' Draw).
    double frameSeconds() const { return _frameSeconds; }
    double gameWorkSeconds() const { return _gameWorkSeconds; }

private:
    World& _world;
    std::vector<IFrameSystem*> _systems;
    double _frameSeconds = 0.0;
    double _gameWorkSeconds = 0.0;
    bool _lastFocus = true;
};

}  // namespace engine
