// Tween: the base of everything the tween manager runs (value tweens, sequences, delayed calls).
// It holds the shared options (delay, loops, ease, id, target, callbacks) and the clock logic
// that turns a time into loops and a progress in [0, 1]; kinds add what that progress sets.
// Game code never holds a Tween: it gets a TweenHandle (TweenHandle.h) from Tweens.h.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;
template <class Self>
class TweenHandleBase;

// Restart: every loop plays start -> end. Yoyo: loops alternate start -> end and end -> start.
// Incremental: every loop continues from where the last one ended, adding the same change.
enum class LoopType { Restart, Yoyo, Incremental };

// Project-wide tween settings, read when a tween evaluates.
struct TweenSettings {
    // The ease of tweens that set none (sequences play linearly unless given an ease).
    static inline Ease defaultEase = Ease::OutQuad;
    static void RestoreDefaults() { defaultEase = Ease::OutQuad; }
};

enum class TweenEvent : uint8_t { Start, Update, StepComplete, Complete };

class Tween;

// A callback due in this update's callback pass; `root` is the top-level tween it belongs to,
// so events of a tween killed earlier in the pass are skipped.
struct PendingTweenEvent {
    Tween* root;
    Tween* tween;
    TweenEvent kind;
};

// Collects the events of one top-level tween while it evaluates.
class TweenEventSink {
public:
    TweenEventSink(std::vector<PendingTweenEvent>& events, Tween* root) : _events(events), _root(root) {}
    // Keeps the event when the tween has a callback for it (or it is the root's end).
    inline void Push(Tween* tween, TweenEvent kind);

private:
    std::vector<PendingTweenEvent>& _events;
    Tween* _root;
};

class Tween {
public:
    // Times closer than this to a boundary count as having reached it, so that frames of 1/60 s
    // end a 1 s tween on frame 60 whatever the rounding of the summed deltas.
    static constexpr double TimeEpsilon = 1e-6;
    // A single update reports at most this many loop ends of one tween (a huge hitch on a tiny
    // looping tween skips ahead instead of reporting thousands of loops).
    static constexpr int MaxLoopEndsPerUpdate = 100;

    enum class Kind : uint8_t {
        Callback,
        Float,
        Vector2,
        Vector3,
        Color,
        Quaternion,
        Jump,
        Punch,
        Rotate,
        Sequence,
        Count
    };

    explicit Tween(Kind kind) : _kind(kind) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Kind kind() const { return _kind; }
    TweenManager* manager() const { return _manager; }

    // --- options (game code sets them through a TweenHandle) ---
    void SetDelay(float seconds);
    void SetDuration(float seconds);
    void SetLoops(int count, LoopType type);
    void SetId(std::string id) { More().id = std::move(id); }
    void SetTarget(const Object* target);
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    void SetEase(Ease ease, float param);
    void SetEase(EaseFunction curve);
    void SetRelative(bool relative) { _relative = relative; }
    void SetPaused(bool paused) { _paused = paused; }
    void SetCallback(TweenEvent kind, std::function<void()> callback);
    bool HasCallback(TweenEvent kind) const { return (_callbackMask >> static_cast<unsigned>(kind)) & 1u; }
    std::function<void()>& OnKillCallback() { return More().onKill; }
    // Makes a value tween play from its end value to the current value; the from value is set
    // at once. Kinds without a value log a warning.
    virtual void MakeFrom();

    // --- state ---
    const std::string& id() const;
    bool hasTarget() const { return _hasTarget; }
    Object* target() const { return _target.GetObject(); }
    // A tween whose target was given and has been destroyed.
    bool TargetLost() const { return _hasTarget && _target.GetObject() == nullptr; }
    bool unscaled() const { return _unscaled; }
    bool realTime() const { return _realTime; }
    bool paused() const { return _paused; }
    bool started() const { return _started; }
    bool complete() const { return _complete; }
    bool killed() const { return _killed; }
    int completedLoops() const { return _completedLoops; }
    int loops() const { return _loops; }
    float delay() const { return static_cast<float>(_delay); }
    float duration() const { return static_cast<float>(_duration); }
    // Seconds this top-level tween has run (its delay included); nested tweens report 0.
    double elapsed() const { return _elapsed; }
    Sequence* parent() const { return _parent; }
    bool isNested() const { return _parent != nullptr; }

    // Length inside a sequence: delay plus every loop (an endless tween counts one loop).
    virtual double Span();
    // Kill and is-tweening lookups: a sequence also matches by the tweens nested in it.
    virtual bool MatchesTarget(const Object* target) const;
    virtual bool MatchesId(std::string_view id) const;

protected:
    friend class TweenManager;
    friend class Sequence;

    // Evaluates at `time` seconds since the tween's own start point (its delay included),
    // moving forward: starts it, reports loop ends, completes it. Events go to `sink`.
    void Render(double time, TweenEventSink& sink);
    // Sets the values of `time` without events or state changes (sequences playing backwards).
    void Seek(double time);
    // Back to "not yet played this loop" (values at their start when `applyValues`), keeping
    // the start values read when it first started.
    virtual void Rewind(bool applyValues);

    int EffectiveLoops() const;
    [[gnu::always_inline]] float EasedProgress(float u) const;
    // Eased progress `local` seconds into loop `loop` (Yoyo legs run backwards).
    [[gnu::always_inline]] float LoopProgress(double local, int loop) const;

    // Kind hooks.
    // Reads the start values, once, when the tween first starts.
    virtual void Begin() {}
    // Sets the value for eased progress `eased` (0 start, 1 end; eases may leave [0, 1]).
    virtual void ApplyProgress(float eased) { (void)eased; }
    // Sets the state of `local` seconds into loop `loop`; sequences forward events to `sink`
    // (null: silently).
    virtual void ApplyLoopTime(double local, int loop, TweenEventSink* sink);
    // Sets the values of the tween's very start, silently.
    virtual void SeekStart();
    // Called between loops, with the index of the loop about to play (Incremental: advances).
    virtual void BeginLoop(int loop);
    // Incremental loops: shift start and end by one loop's change.
    virtual void AdvanceIncrement() {}
    // Back to a blank tween for reuse from the pool.
    virtual void Clear();

    std::function<void()>& Callback(TweenEvent kind);
    void StoreDuration(double seconds) {
        _duration = seconds;
        _invDuration = seconds > 0.0 ? 1.0 / seconds : 0.0;
    }
    bool LoopIsBackward(int loop) const { return _loopType == LoopType::Yoyo && (loop % 2) == 1; }

    const Kind _kind;
    // Read by every update: kept together at the front of the object.
    bool _killed = false;
    bool _paused = false;
    bool _complete = false;
    bool _started = false;
    bool _ticked = false;
    bool _hasTarget = false;
    bool _unscaled = false;
    bool _realTime = false;
    bool _relative = false;
    bool _easeSet = false;
    bool _hasCustomEase = false;
    bool _linearByDefault = false;
    uint8_t _callbackMask = 0;  // bit per TweenEvent with a callback set
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    float _easeParam = std::numeric_limits<float>::quiet_NaN();
    int _loops = 1;
    int _completedLoops = 0;
    double _elapsed = 0.0;
    double _delay = 0.0;
    double _duration = 0.0;
    double _invDuration = 0.0;  // 1 / _duration (0 for a zero-length tween): the update multiplies
    Sequence* _parent = nullptr;
    TweenManager* _manager = nullptr;
    uint32_t _slot = 0;
    RefBase _target;

    // What few tweens have (a curve of their own, an id, callbacks) lives apart, made on first
    // use and kept while the tween sits in its pool: a running tween's update reads a smaller
    // object, so more of them share the cache.
    struct Extras {
        EaseFunction customEase;
        std::string id;
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    Extras& More();
    std::unique_ptr<Extras> _extras;
};

// A tween with no value: a delayed call, or a callback placed in a sequence (its OnComplete).
class CallbackTween final : public Tween {
public:
    static constexpr Kind KindId = Kind::Callback;
    CallbackTween() : Tween(KindId) {}
};

// Inline: every running value tween calls these on every update.
inline float Tween::EasedProgress(float u) const {
    float e;
    if (_hasCustomEase) {
        e = _extras->customEase(u);
    } else {
        const Ease ease = _easeSet ? _ease : (_linearByDefault ? Ease::Linear : TweenSettings::defaultEase);
        e = EaseValue(ease, u, _easeParam);
    }
    if (!std::isfinite(e)) e = u;
    // Float rounding of the curves must not keep a finished tween a hair short of its end.
    if (u >= 1.f && std::fabs(e - 1.f) < 1e-5f) e = 1.f;
    if (u <= 0.f && std::fabs(e) < 1e-5f) e = 0.f;
    return e;
}

inline float Tween::LoopProgress(double local, int loop) const {
    float u = _duration > 0.0 ? static_cast<float>(local * _invDuration) : 1.f;
    u = std::clamp(u, 0.f, 1.f);
    if (LoopIsBackward(loop)) u = 1.f - u;
    return EasedProgress(u);
}

inline void TweenEventSink::Push(Tween* tween, TweenEvent kind) {
    if (tween->HasCallback(kind) || (kind == TweenEvent::Complete && tween == _root))
        _events.push_back({_root, tween, kind});
}

}  // namespace engine
