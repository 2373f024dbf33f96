// RecordingBackend and ReplayBackend: the pointer, clock, focus and screen of each frame, noted
// and put back.
#include "platform/input/PointerReplay.h"

#include <cmath>

#include "platform/input/Keyboard.h"
#include "platform/runtime/Application.h"
#include "platform/ui/Screen.h"
#include "platform/window/PointerBridge.h"

namespace engine {

namespace {
int64_t ToMicros(double seconds) { return std::llround(seconds * 1e6); }
double ToSeconds(int64_t micros) { return static_cast<double>(micros) / 1e6; }
}  // namespace

RecordingBackend::RecordingBackend(IFrameBackend& inner, PointerRecording& recording)
    : _inner(inner), _recording(recording) {
    _recording.fixedFrameTime = inner.FixedFrameTime();
}

void RecordingBackend::PollEvents() {
    _inner.PollEvents();
    // A quit asked for while the events came in ends the run before this frame runs.
    if (Application::QuitRequested()) return;
    RecordedFrame frame;
    frame.pointer = Input::State().Primary();
    frame.focused = Application::isFocused();
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    frame.screenDpi = Screen::dpi();
    frame.keysHeld = Keyboard::State().HeldMask();
    frame.keysDown = Keyboard::State().DownMask();
    _recording.frames.push_back(frame);
}

double RecordingBackend::Now() {
    const int64_t now = ToMicros(_inner.Now());
    if (!_started) {
        // The loop reads the clock once before its first frame.
        _started = true;
        _recording.clockStartMicros = now;
    } else if (!_recording.frames.empty()) {
        _recording.frames.back().clockStepMicros = now - _lastMicros;
    }
    _lastMicros = now;
    return ToSeconds(now);
}

void ReplayBackend::PollEvents() {
    Input::BeginFrame();
    if (done()) {
        // Past the recording the player has let go; the caller stops here.
        Input::State().RestorePrimary({});
        Keyboard::State().Restore(0, 0, _keysHeldBefore);
        _keysHeldBefore = 0;
        PublishPointerToUi(Screen::height());
        return;
    }
    const RecordedFrame& frame = _recording.frames[_next++];
    if (frame.screenWidth > 0 && frame.screenHeight > 0 &&
        (frame.screenWidth != Screen::width() || frame.screenHeight != Screen::height())) {
        Screen::SetSize(frame.screenWidth, frame.screenHeight);
    }
    if (frame.screenDpi > 0.f && frame.screenDpi != Screen::dpi()) Screen::SetDpi(frame.screenDpi);
    if (frame.focused != Application::isFocused()) Application::NotifyFocus(frame.focused);
    Input::State().RestorePrimary(frame.pointer);
    Keyboard::State().Restore(frame.keysHeld, frame.keysDown, _keysHeldBefore);
    _keysHeldBefore = frame.keysHeld;
    PublishPointerToUi(Screen::height());
    _nowMicros += frame.clockStepMicros;
}

double ReplayBackend::Now() { return ToSeconds(_nowMicros); }

}  // namespace engine
