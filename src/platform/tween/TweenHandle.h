// TweenHandle / SequenceHandle: what game code holds instead of a tween. A handle names a tween
// by slot and generation, so once the tween ends (completes, is killed, loses its target) the
// handle reads as inactive and every call on it is a harmless no-op. Setters chain:
//   Tweens::MoveX(t, 3.f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
// A handle is valid as long as its manager lives (TweenManager::Main() lives for the process).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/tween/Tween.h"

namespace engine {

class TweenManager;

class TweenHandleData {
public:
    TweenHandleData() = default;
    TweenHandleData(TweenManager* manager, uint32_t slot, uint32_t generation)
        : _manager(manager), _slot(slot), _generation(generation) {}

    // The tween, or null when the handle is empty or the tween has ended.
    Tween* Resolve() const;
    TweenManager* manager() const { return _manager; }
    bool operator==(const TweenHandleData&) const = default;

protected:
    bool KillTween(bool complete) const;

    TweenManager* _manager = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

template <class Self>
class TweenHandleBase : public TweenHandleData {
public:
    using TweenHandleData::TweenHandleData;

    // True until the tween ends (inside its own OnComplete it is still active; in OnKill not).
    bool IsActive() const { return Resolve() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        const Tween* t = Resolve();
        return t != nullptr && !t->paused() && !t->complete();
    }
    int CompletedLoops() const {
        const Tween* t = Resolve();
        return t != nullptr ? t->completedLoops() : 0;
    }
    // Seconds of one loop (a sequence's length is known once it has started).
    float Duration() const {
        const Tween* t = Resolve();
        return t != nullptr ? t->duration() : 0.f;
    }

    // Options: set them before the tween's first update (a sequence reads the lengths of what it
    // holds when it starts).
    Self& SetDelay(float seconds) {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    // count -1 (or any negative): endless. 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Apply([&](Tween& t) { t.SetLoops(count, type); });
    }
    Self& SetId(std::string id) {
        return Apply([&](Tween& t) { t.SetId(std::move(id)); });
    }
    Self& SetId(int id) { return SetId(std::to_string(id)); }
    // Kill-by-target and IsTweening key; when the target is destroyed the tween stops silently.
    Self& SetTarget(const Object* target) {
        return Apply([&](Tween& t) { t.SetTarget(target); });
    }
    // true: runs on unscaled (real) time, unaffected by Time::timeScale.
    Self& SetUpdate(bool unscaled) {
        return Apply([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    // true: runs on the wall clock and keeps going while the game is paused (Time::SetPaused);
    // for the pause overlay and what it opens, never for the level's own tweens.
    Self& SetRealTime(bool realTime) {
        return Apply([&](Tween& t) { t.SetRealTime(realTime); });
    }
    Self& SetEase(Ease ease, float param = std::numeric_limits<float>::quiet_NaN()) {
        return Apply([&](Tween& t) { t.SetEase(ease, param); });
    }
    Self& SetEase(EaseFunction curve) {
        return Apply([&](Tween& t) { t.SetEase(std::move(curve)); });
    }
    // The end value is an offset from the start value read when the tween starts.
    Self& SetRelative(bool relative = true) {
        return Apply([&](Tween& t) { t.SetRelative(relative); });
    }

    // Callbacks run in the update's last pass, after every tween has set its values. Do not
    // replace a callback from inside itself.
    Self& OnStart(std::function<void()> f) { return SetCallback(TweenEvent::Start, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return SetCallback(TweenEvent::Update, std::move(f)); }
    // At the end of every loop (the last one included).
    Self& OnStepComplete(std::function<void()> f) { return SetCallback(TweenEvent::StepComplete, std::move(f)); }
    Self& OnComplete(std::function<void()> f) { return SetCallback(TweenEvent::Complete, std::move(f)); }
    // When the tween ends for any reason but a destroyed target: after OnComplete, or on a kill.
    Self& OnKill(std::function<void()> f) {
        return Apply([&](Tween& t) { t.OnKillCallback() = std::move(f); });
    }

    Self& Pause() {
        return Apply([](Tween& t) { t.SetPaused(true); });
    }
    Self& Play() {
        return Apply([](Tween& t) { t.SetPaused(false); });
    }

    // Ends the tween now. complete = false drops it where it is (only OnKill runs);
    // complete = true first sets its end values and runs OnComplete (an endless tween finishes
    // its current loop). Returns false for an inactive handle or a tween nested in a sequence.
    bool Kill(bool complete = false) const { return KillTween(complete); }
    bool Complete() const { return KillTween(true); }

protected:
    template <class F>
    Self& Apply(F&& f) {
        if (Tween* t = Resolve()) f(*t);
        return static_cast<Self&>(*this);
    }
    Self& SetCallback(TweenEvent kind, std::function<void()> f) {
        return Apply([&](Tween& t) { t.SetCallback(kind, std::move(f)); });
    }
};

class TweenHandle final : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
    // Plays from `end` (set at once) to the current value. Call after SetRelative if relative.
    TweenHandle& From() {
        return Apply([](Tween& t) { t.MakeFrom(); });
    }
};

class SequenceHandle final : public TweenHandleBase<SequenceHandle> {
public:
    using TweenHandleBase::TweenHandleBase;

    operator TweenHandle() const { return TweenHandle(_manager, _slot, _generation); }

    // At the end of the sequence so far.
    SequenceHandle& Append(const TweenHandleData& tween);
    // At the start time of the last tween, callback or interval added.
    SequenceHandle& Join(const TweenHandleData& tween);
    // At `time` seconds from the sequence's start.
    SequenceHandle& Insert(float time, const TweenHandleData& tween);
    SequenceHandle& AppendInterval(float seconds);
    // Shifts everything added so far later by `seconds`.
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float time, std::function<void()> callback);

private:
    Sequence* sequence() const;
};

}  // namespace engine
