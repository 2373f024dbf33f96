// HeadlessBackend: frames without a window. Time advances a fixed step per frame and nothing
// is shown, so the same seed and inputs give the same run; used by tests, tools and CI.
#pragma once

#include "platform/runtime/FrameLoop.h"

namespace engine {

class HeadlessBackend final : public IFrameBackend {
public:
    void PollEvents() override {}
    double Now() override { return 0.0; }
    void Present() override {}
    bool FixedFrameTime() const override { return true; }
};

}  // namespace engine
