// TweenSystem: plugs a TweenManager into the frame loop (loop.AddSystem(&tweenSystem)); each
// frame, after every component's Update, it advances the tweens by Time::deltaTime() and, for
// unscaled ones, Time::unscaledDeltaTime() (both 0 while the game is paused) and, for real-time
// ones, Time::realDeltaTime().
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace engine {

class TweenManager;

class TweenSystem final : public IFrameSystem {
public:
    // Runs `manager`, by default TweenManager::Main().
    TweenSystem();
    explicit TweenSystem(TweenManager& manager) : _manager(manager) {}

    void AfterUpdate() override;

private:
    TweenManager& _manager;
};

}  // namespace engine
