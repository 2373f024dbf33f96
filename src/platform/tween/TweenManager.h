// TweenManager: owns and runs tweens. Update(scaled, unscaled) advances every running tween once
// per frame (TweenSystem calls it after Update); kill and query by handle, id or target.
// TweenManager::Main() is the process-wide one that Tweens.h uses; Reset() clears it for tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTweens.h"

namespace engine {

// Update runs in passes so the order in which tweens were created changes nothing:
//   1. tweens whose target was destroyed are dropped silently (no callbacks at all);
//   2. every running tween advances and sets its values, in creation order (1 and 2 share a
//      sweep: no game code runs between them);
//   3. the callbacks due (OnStart, OnUpdate, OnStepComplete, OnComplete, sequence callbacks,
//      then OnKill of finished tweens), in the same order.
// Tweens created during an update (in a callback) start ticking on the next update. Killing is
// safe at any time, from any callback; a killed tween's remaining callbacks of that update are
// skipped. Killed tweens return to a pool at the end of an update and are reused, so running
// tweens cost no allocation per frame.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Main();

    // Advances scaled tweens by `scaledDelta`, SetUpdate(true) ones by `unscaledDelta` and
    // SetRealTime(true) ones by `realDelta` seconds (by `unscaledDelta` when not given).
    // Negative or non-finite deltas count as 0. Not re-entrant (a nested call is ignored with a
    // warning).
    void Update(float scaledDelta, float unscaledDelta) { Update(scaledDelta, unscaledDelta, unscaledDelta); }
    void Update(float scaledDelta, float unscaledDelta, float realDelta);

    // --- creation (the factories of Tweens.h build on these) ---
    // A blank tween of kind T (a Tween subclass with KindId), from the pool when one is free.
    template <class T>
    T* Create();
    TweenHandle HandleOf(const Tween* tween) const;
    SequenceHandle SequenceHandleOf(const Sequence* sequence) const;

    template <class T>
    TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
        auto* t = Create<ValueTween<T>>();
        t->Setup(std::move(getter), std::move(setter), end, duration);
        return HandleOf(t);
    }
    // Tweens the plain field `*field` in place (read at the start, written directly each update;
    // see ValueTween::SetupField for its lifetime).
    template <class T>
    TweenHandle To(T* field, const T& end, float duration) {
        auto* t = Create<ValueTween<T>>();
        t->SetupField(field, end, duration);
        return HandleOf(t);
    }
    SequenceHandle CreateSequence();
    // Calls `callback` once after `seconds` (real time when `unscaled`), on an update.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled = true);
    // A zero-length tween whose OnComplete is `callback`, for sequences.
    Tween* CreateCallback(std::function<void()> callback);

    // --- control ---
    // complete = false drops the tween where it is (only OnKill runs); complete = true first
    // sets its end values and runs OnComplete (and the sequence callbacks not yet reached),
    // then OnKill. Matching by target or id also finds a sequence through the tweens nested in
    // it; a tween nested in a sequence cannot be killed on its own. Kill functions return how
    // many top-level tweens they ended.
    bool Kill(const TweenHandleData& handle, bool complete = false);
    bool Complete(const TweenHandleData& handle) { return Kill(handle, true); }
    int KillTarget(const Object* target, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int KillById(int id, bool complete = false);
    int KillAll(bool complete = false);

    // True while a tween with that id or target (or a sequence holding one) is running or
    // waiting (paused and delayed tweens count).
    bool IsTweening(std::string_view id) const;
    bool IsTweening(int id) const;
    bool IsTweening(const Object* target) const;

    // Drops every tween without callbacks and frees the pools; handles read as inactive after.
    void Reset();

    // Live top-level tweens and sequences.
    size_t activeCount() const;
    // Tween objects allocated so far (running, nested or pooled).
    size_t allocatedCount() const { return _storage.size(); }
    // Tweens and sequences handed out so far, new or from the pools.
    uint64_t createdCount() const { return _created; }
    size_t pooledCount() const;

    // --- used by handles ---
    Tween* Resolve(uint32_t slot, uint32_t generation) const;
    uint32_t GenerationOf(uint32_t slot) const { return _slots[slot].generation; }
    bool KillTween(Tween* tween, bool complete);

private:
    friend class Sequence;

    struct Slot {
        Tween* tween = nullptr;
        uint32_t generation = 1;
    };

    uint32_t AllocateSlot(Tween* tween);
    void Release(Tween* tween);
    void Compact();
    void Dispatch(const PendingTweenEvent& event);
    void CompleteNow(Tween* tween);
    [[gnu::always_inline]] inline bool AdvanceFloatInLoop(ValueTween<float>& tween);
    template <class Match>
    int KillMatching(Match&& match, bool complete);

    std::vector<std::unique_ptr<Tween>> _storage;
    std::array<std::vector<Tween*>, static_cast<size_t>(Tween::Kind::Count)> _pools;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<Tween*> _active;  // top-level tweens in creation order (killed ones until compaction)
    std::vector<PendingTweenEvent> _events;
    std::vector<Tween*> _released;
    bool _updating = false;
    bool _compactNeeded = false;  // something was killed or nested since the last compaction
    bool _resetRequested = false;
    uint64_t _created = 0;
};

template <class T>
T* TweenManager::Create() {
    static_assert(std::is_base_of_v<Tween, T>);
    auto& pool = _pools[static_cast<size_t>(T::KindId)];
    T* tween;
    if (!pool.empty()) {
        tween = static_cast<T*>(pool.back());
        pool.pop_back();
    } else {
        auto owned = std::make_unique<T>();
        tween = owned.get();
        _storage.push_back(std::move(owned));
    }
    tween->_manager = this;
    tween->_slot = AllocateSlot(tween);
    _active.push_back(tween);
    ++_created;
    return tween;
}

}  // namespace engine
