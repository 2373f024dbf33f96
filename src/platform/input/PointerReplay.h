// Recording and playing back a run's pointer at the frame source:
// - RecordingBackend wraps the real frame source (a window or the headless stand-in) and, after
//   each frame's events were fed, notes the primary pointer, focus and screen into a
//   PointerRecording. A window's clock is rounded to whole microseconds before the game sees it,
//   so that the recorded clock steps give the replay exactly the same frame times.
// - ReplayBackend is a headless frame source that puts each recorded frame back: the pointer, the
//   clock, focus and the screen size, as the window had them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input/PointerRecording.h"
#include "platform/runtime/FrameLoop.h"

namespace engine {

class RecordingBackend final : public IFrameBackend {
public:
    // Neither is owned; both outlive the backend.
    RecordingBackend(IFrameBackend& inner, PointerRecording& recording);

    void PollEvents() override;
    double Now() override;
    void Present() override { _inner.Present(); }
    bool FixedFrameTime() const override { return _inner.FixedFrameTime(); }
    void DriveFrames(const std::function<bool()>& frame) override { _inner.DriveFrames(frame); }

private:
    IFrameBackend& _inner;
    PointerRecording& _recording;
    bool _started = false;
    int64_t _lastMicros = 0;
};

class ReplayBackend final : public IFrameBackend {
public:
    explicit ReplayBackend(const PointerRecording& recording)
        : _recording(recording), _nowMicros(recording.clockStartMicros) {}

    void PollEvents() override;
    double Now() override;
    void Present() override {}
    bool FixedFrameTime() const override { return _recording.fixedFrameTime; }

    // Every recorded frame has been put back.
    bool done() const { return _next >= _recording.frames.size(); }
    size_t framesPlayed() const { return _next; }

private:
    const PointerRecording& _recording;
    size_t _next = 0;
    int64_t _nowMicros = 0;
    uint16_t _keysHeldBefore = 0;
};

}  // namespace engine
