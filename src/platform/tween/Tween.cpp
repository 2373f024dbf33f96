// Tween clock: delay, loops and progress shared by every tween kind.
#include "platform/tween/Tween.h"

#include "platform/tween/ValueTweens.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

void Tween::SetDelay(float seconds) {
    if (!(seconds >= 0.f) || !std::isfinite(seconds)) {
        spdlog::warn("tween: delay {} is not a non-negative number of seconds; using 0", seconds);
        seconds = 0.f;
    }
    _delay = seconds;
}

void Tween::SetDuration(float seconds) {
    if (!(seconds >= 0.f) || !std::isfinite(seconds)) {
        spdlog::warn("tween: duration {} is not a non-negative number of seconds; using 0", seconds);
        seconds = 0.f;
    }
    StoreDuration(seconds);
}

void Tween::SetLoops(int count, LoopType type) {
    // Zero counts as one loop, and every negative count is stored as -1, meaning endless.
    _loops = count == 0 ? 1 : (count < 0 ? -1 : count);
    _loopType = type;
}

void Tween::SetTarget(const Object* target) {
    _target.SetObject(target);
    // Kept apart from the reference so that TargetLost can tell a destroyed target from none at
    // all.
    _hasTarget = target != nullptr;
}

void Tween::SetEase(Ease ease, float param) {
    _ease = ease;
    _easeParam = param;
    _easeSet = true;
    _hasCustomEase = false;
    if (_extras) _extras->customEase = nullptr;
}

void Tween::SetEase(EaseFunction curve) {
    // Read before the move below empties the curve. An empty curve also clears _easeSet, so an
    // earlier named ease is dropped and the default applies again.
    _hasCustomEase = static_cast<bool>(curve);
    if (_hasCustomEase || _extras) More().customEase = std::move(curve);
    _easeSet = _hasCustomEase;
}

Tween::Extras& Tween::More() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

const std::string& Tween::id() const {
    static const std::string none;
    return _extras ? _extras->id : none;
}

void Tween::SetCallback(TweenEvent kind, std::function<void()> callback) {
    // StepComplete has the value 2, so its bit is 1 << 2 = 4; the event sink tests this mask
    // without touching the extras.
    const uint8_t bit = static_cast<uint8_t>(1u << static_cast<unsigned>(kind));
    _callbackMask = callback ? static_cast<uint8_t>(_callbackMask | bit) : static_cast<uint8_t>(_callbackMask & ~bit);
    Callback(kind) = std::move(callback);
}

std::function<void()>& Tween::Callback(TweenEvent kind) {
    Extras& more = More();
    switch (kind) {
        case TweenEvent::Start: return more.onStart;
        case TweenEvent::Update: return more.onUpdate;
        case TweenEvent::StepComplete: return more.onStepComplete;
        case TweenEvent::Complete: break;
    }
    return more.onComplete;
}

void Tween::MakeFrom() { spdlog::warn("tween: From() applies to value tweens only; ignored"); }

// A delay of 0.5 s and 3 loops of 2 s span 6.5 s; the delay counts once, not per loop.
double Tween::Span() {
    const int loops = EffectiveLoops();
    return _delay + _duration * (loops < 0 ? 1 : loops);
}

bool Tween::MatchesTarget(const Object* target) const {
    return _hasTarget && target != nullptr && _target.Id() == target->Id();
}

// Tweens without an id match nothing, not even an empty lookup.
bool Tween::MatchesId(std::string_view id) const { return _extras && !_extras->id.empty() && _extras->id == id; }

int Tween::EffectiveLoops() const {
    // An endless tween counts one loop when nested, because the sequence needs a finite length,
    // and when its own length is zero.
    if (_loops < 0 && (_parent != nullptr || _duration <= TimeEpsilon)) return 1;
    return _loops;
}

void Tween::ApplyLoopTime(double local, int loop, TweenEventSink* sink) {
    (void)sink;
    ApplyProgress(LoopProgress(local, loop));
}

void Tween::SeekStart() { ApplyProgress(EasedProgress(0.f)); }

// Catches up from _completedLoops to the given time: a 0.5 s tween with 3 loops at t = 1.2 ends
// loops 0 and 1, then applies 0.2 s of loop 2.
void Tween::Render(double time, TweenEventSink& sink) {
    if (_complete) return;
    double t = time - _delay;
    if (t < -TimeEpsilon) return;
    // Begin waits until the delay has passed, so start values are read then rather than at
    // creation.
    if (!_started) {
        _started = true;
        Begin();
        sink.Push(this, TweenEvent::Start);
    }
    t = std::max(t, 0.0);
    // Common case: still inside the current loop.
    if (_duration > TimeEpsilon) {
        const double loopStart = static_cast<double>(_completedLoops) * _duration;
        if (t + TimeEpsilon < loopStart + _duration) {
            const double local = std::max(t - loopStart, 0.0);
            // Most running tweens are float tweens: call theirs directly so it inlines.
            if (_kind == Kind::Float) {
                static_cast<ValueTween<float>*>(this)->ValueTween<float>::ApplyLoopTime(local, _completedLoops, &sink);
            } else {
                ApplyLoopTime(local, _completedLoops, &sink);
            }
            sink.Push(this, TweenEvent::Update);
            return;
        }
    }
    const int loops = EffectiveLoops();

    int64_t reached;
    bool finished;
    if (_duration <= TimeEpsilon) {
        reached = loops;  // a zero-length tween ends every loop at once (endless counts one)
        finished = true;
    } else {
        reached = static_cast<int64_t>(std::floor((t + TimeEpsilon) / _duration));
        finished = loops >= 0 && reached >= loops;
        if (finished) reached = loops;
    }
    if (reached - _completedLoops > MaxLoopEndsPerUpdate) {
        // A 0.01 s endless tween jumping 5 s reaches loop 500: loops 0 to 399 are passed over and
        // 400 to 499 are reported. Incremental still adds the change of each skipped loop, or the
        // values would fall behind.
        const int64_t skipTo = reached - MaxLoopEndsPerUpdate;
        if (_loopType == LoopType::Incremental) {
            for (int64_t i = _completedLoops; i < skipTo; ++i) AdvanceIncrement();
        }
        _completedLoops = static_cast<int>(skipTo);
    }
    while (_completedLoops < reached) {
        ApplyLoopTime(_duration, _completedLoops, &sink);
        ++_completedLoops;
        sink.Push(this, TweenEvent::StepComplete);
        // No BeginLoop after the last loop: Restart would put a finished sequence back to its
        // start, and Incremental would shift it once too often.
        if (!(finished && _completedLoops == reached)) BeginLoop(_completedLoops);
    }
    if (finished) {
        _complete = true;
        sink.Push(this, TweenEvent::Update);
        sink.Push(this, TweenEvent::Complete);
        return;
    }
    // TimeEpsilon can count a loop as reached slightly early: t = 0.9999995 in a 1 s loop leaves
    // -5e-7 s, which is clamped to 0.
    const double local = std::clamp(t - static_cast<double>(reached) * _duration, 0.0, _duration);
    ApplyLoopTime(local, static_cast<int>(reached), &sink);
    sink.Push(this, TweenEvent::Update);
}

void Tween::Seek(double time) {
    // Before Begin there are no start values to work from.
    if (!_started) return;
    const double t = time - _delay;
    if (t < 0.0) {
        SeekStart();
        return;
    }
    const int loops = EffectiveLoops();
    if (_duration <= TimeEpsilon) {
        // The index of the last loop matters for Yoyo: with 2 loops, loop 1 runs backward and ends
        // on the start value.
        ApplyLoopTime(_duration, std::max(loops, 1) - 1, nullptr);
        return;
    }
    const int64_t k = static_cast<int64_t>(std::floor((t + TimeEpsilon) / _duration));
    if (loops >= 0 && k >= loops) {
        ApplyLoopTime(_duration, loops - 1, nullptr);
    } else {
        ApplyLoopTime(std::clamp(t - static_cast<double>(k) * _duration, 0.0, _duration), static_cast<int>(k), nullptr);
    }
}

void Tween::Rewind(bool applyValues) {
    if (_started && applyValues) SeekStart();
    // _started stays true, so the next Render neither reads the start values again nor reports
    // Start twice.
    _completedLoops = 0;
    _complete = false;
}

void Tween::BeginLoop(int loop) {
    (void)loop;
    // Restart and Yoyo need nothing here, since LoopProgress works out the position from the local
    // time and the loop index.
    if (_loopType == LoopType::Incremental) AdvanceIncrement();
}

// Leaves _manager and _slot as they are; the options, the clock state and the extras are reset.
void Tween::Clear() {
    _parent = nullptr;
    _delay = 0.0;
    StoreDuration(0.0);
    _loops = 1;
    _loopType = LoopType::Restart;
    _target.Reset();
    _hasTarget = false;
    _unscaled = false;
    _realTime = false;
    _relative = false;
    _paused = false;
    _easeSet = false;
    _hasCustomEase = false;
    _callbackMask = 0;
    _linearByDefault = false;
    _ease = Ease::OutQuad;
    _easeParam = std::numeric_limits<float>::quiet_NaN();
    if (_extras) *_extras = Extras{};  // emptied, but kept for the tween's next use
    _elapsed = 0.0;
    _completedLoops = 0;
    _started = false;
    _complete = false;
    _killed = false;
    _ticked = false;
}

}  // namespace engine
