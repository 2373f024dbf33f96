// AnimatorSystem: evaluates every enabled Animator once per frame, after Update (so parameters
// set in Update show the same frame) and before LateUpdate (so cameras and look-at code see the
// posed figure). Add it to the frame loop once at start-up:
//     loop.AddSystem(&AnimatorSystem::Instance());
// Without it each animator evaluates itself in its own LateUpdate and warns once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/runtime/FrameLoop.h"

namespace engine {

class Animator;

class AnimatorSystem final : public IFrameSystem {
public:
    static AnimatorSystem& Instance();

    void AfterUpdate() override;

    // Animators join while enabled and active (Animator does this itself).
    void Add(Animator* animator);
    void Remove(Animator* animator);

    // Time::frameCount of the last AfterUpdate, -1 before the first.
    int64_t lastFrame() const { return _lastFrame; }
    size_t animatorCount() const;

private:
    std::vector<Animator*> _animators;  // removal leaves a null until the pass ends
    bool _running = false;
    bool _holes = false;
    int64_t _lastFrame = -1;
};

}  // namespace engine
