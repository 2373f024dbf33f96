// HeadlessBackend: frames without a window. Time advances a fixed step per frame and nothing
// is shown, so the same seed and inputs give the same run; used by tests, tools and CI.
#pragma once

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

private:
    ScriptedPointer* _pointer = nullptr;
};

}  // namespace engine
