// HeadlessBackend: frames without a window. Time advances a fixed step per frame and nothing
// is shown, so the same seed and inputs give the same run; used by tests, tools and CI.
#pragma once

#include <functional>

#include "platform/runtime/FrameLoop.h"

namespace engine {

class ScriptedPointer;

class HeadlessBackend final : public IFrameBackend {
public:
    // No events: the pointer only moves when a scripted pointer (tests, autoplay) feeds it.
    void PollEvents() override;
    double Now() override { return 0.0; }
    void Present() override {}
    bool FixedFrameTime() const override { return true; }

    // A pointer played frame by frame (tests, autoplay); null for none. Not owned.
    void SetScriptedPointer(ScriptedPointer* pointer) { _pointer = pointer; }
    // Called each frame after the input was reset, to feed pointer events computed from the game
    // itself (a built-in player); empty for none.
    void SetPointerDriver(std::function<void()> driver) { _driver = std::move(driver); }

private:
    ScriptedPointer* _pointer = nullptr;
    std::function<void()> _driver;
};

}  // namespace engine
