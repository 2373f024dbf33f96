// Tween manager: pools, handles, the update passes and the kill functions.
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

namespace engine {

// Owns the tweens and moves them between an active list and one pool per kind, while a slot table
// with generations lets handles detect a tween that has ended. Update advances the active list,
// queues the events that fall due, dispatches them and only then compacts the list. A kill just
// marks the tween and requests compaction, so raw pointers in the list and the event queue stay
// usable while callbacks run. Reset follows the same rule and postpones itself when it is called
// during an update.
TweenManager::TweenManager() {
    _active.reserve(256);
    _events.reserve(256);
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    return manager;
}

// Takes the most recently freed slot first and grows the table only when none is free. The
// generation is left alone because Release has already raised it: a handle to slot 3, generation
// 1, no longer matches once that slot is reused with generation 2.
uint32_t TweenManager::AllocateSlot(Tween* tween) {
    uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    }
    _slots[slot].tween = tween;
    return slot;
}

Tween* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) return nullptr;
    const Slot& s = _slots[slot];
    if (s.generation != generation || s.tween == nullptr) return nullptr;
    // A nested tween ends with its sequence.
    for (const Tween* t = s.tween; t != nullptr; t = t->_parent) {
        if (t->_killed) return nullptr;
    }
    return s.tween;
}

TweenHandle TweenManager::HandleOf(const Tween* tween) const {
    if (tween == nullptr || tween->_manager != this) return {};
    return TweenHandle(const_cast<TweenManager*>(this), tween->_slot, _slots[tween->_slot].generation);
}

SequenceHandle TweenManager::SequenceHandleOf(const Sequence* sequence) const {
    if (sequence == nullptr || sequence->_manager != this) return {};
    return SequenceHandle(const_cast<TweenManager*>(this), sequence->_slot, _slots[sequence->_slot].generation);
}

SequenceHandle TweenManager::CreateSequence() { return SequenceHandleOf(Create<Sequence>()); }

Tween* TweenManager::CreateCallback(std::function<void()> callback) {
    auto* t = Create<CallbackTween>();
    t->SetCallback(TweenEvent::Complete, std::move(callback));
    return t;
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    Tween* t = CreateCallback(std::move(callback));
    // The whole wait is the delay of a zero-length tween, so the callback runs as its completion
    // event on the first update that reaches the delay.
    t->SetDelay(seconds);
    t->SetUnscaled(unscaled);
    return HandleOf(t);
}

// Releases nested tweens first, while the sequence's steps can still be read, and clears the tween
// itself afterwards. Raising the generation makes existing handles to the slot stale before the
// slot can be handed out again.
void TweenManager::Release(Tween* tween) {
    if (tween->_kind == Tween::Kind::Sequence) {
        for (const auto& step : static_cast<Sequence*>(tween)->_steps) {
            if (step.tween != nullptr) Release(step.tween);
        }
    }
    Slot& slot = _slots[tween->_slot];
    slot.tween = nullptr;
    ++slot.generation;
    _freeSlots.push_back(tween->_slot);
    tween->Clear();
    _pools[static_cast<size_t>(tween->_kind)].push_back(tween);
}

// Filters in place and keeps creation order: with A running, B killed, C nested and D running, the
// list becomes A, D and only B is released. C merely leaves the list and is released later along
// with its sequence. This must not run while queued events still point at tweens.
void TweenManager::Compact() {
    _compactNeeded = false;
    // Filter first, release after: releasing a sequence clears its nested tweens, which must
    // already be out of the list by then.
    size_t kept = 0;
    for (Tween* t : _active) {
        if (t->_parent != nullptr) continue;  // now owned by its sequence
        if (t->_killed) {
            _released.push_back(t);
            continue;
        }
        _active[kept++] = t;
    }
    _active.resize(kept);
    for (Tween* t : _released) Release(t);
    _released.clear();
}

// Most running tweens are float tweens in the middle of a loop: this is Tween::Render's common
// case worked out in place, so the whole step (clock, ease, write) inlines into the update's
// loop. Anything else (not yet started, a loop end, the end) takes the general path.
inline bool TweenManager::AdvanceFloatInLoop(ValueTween<float>& t) {
    if (!t._started || !(t._duration > Tween::TimeEpsilon)) return false;
    const double time = t._elapsed - t._delay;
    if (time < -Tween::TimeEpsilon) return false;
    // With delay 0.5, duration 2 and one loop done, elapsed 3.0 gives time 2.5 and loop start 2,
    // so the tween is 0.5 s into its second loop. At elapsed 4.5 the time is 4.0, which is not
    // below the loop end of 4, and the function returns false before changing anything.
    const double loopStart = static_cast<double>(t._completedLoops) * t._duration;
    const double clamped = std::max(time, 0.0);
    if (!(clamped + Tween::TimeEpsilon < loopStart + t._duration)) return false;
    t.ApplyEased(t.LoopProgress(std::max(clamped - loopStart, 0.0), t._completedLoops));
    if (t.HasCallback(TweenEvent::Update)) _events.push_back({&t, &t, TweenEvent::Update});
    return true;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta, float realDelta) {
    if (_updating) {
        spdlog::warn("tween: TweenManager::Update called from inside an update; ignored");
        return;
    }
    // The deltas are filtered because a NaN added to _elapsed would stay there for the rest of the
    // tween's life.
    const double scaled = std::isfinite(scaledDelta) && scaledDelta > 0.f ? scaledDelta : 0.0;
    const double unscaled = std::isfinite(unscaledDelta) && unscaledDelta > 0.f ? unscaledDelta : 0.0;
    const double real = std::isfinite(realDelta) && realDelta > 0.f ? realDelta : 0.0;
    _updating = true;
    // The count is taken up front and the list is read by index, so a setter that creates a tween
    // can grow _active without breaking the sweep or ticking the newcomer early.
    const size_t count = _active.size();

    // Passes 1 and 2 in one sweep (no game code runs between them, so nothing can die in
    // between): a destroyed target ends its tween silently; the others advance and set values.
    _events.clear();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = _active[i];
        if (t->_killed || t->_parent != nullptr) continue;
        if (t->_hasTarget && t->TargetLost()) {
            t->_killed = true;
            _compactNeeded = true;
            continue;
        }
        t->_ticked = true;
        if (t->_paused || t->_complete) continue;
        // Real time wins when a tween is set to both real and unscaled time.
        t->_elapsed += t->_realTime ? real : (t->_unscaled ? unscaled : scaled);
        if (t->_kind == Tween::Kind::Float && AdvanceFloatInLoop(*static_cast<ValueTween<float>*>(t))) continue;
        TweenEventSink sink(_events, t);
        t->Render(t->_elapsed, sink);
    }

    // Pass 3: callbacks. Index loop: nothing appends to _events meanwhile, but be safe anyway.
    for (size_t i = 0; i < _events.size(); ++i) {
        const PendingTweenEvent event = _events[i];
        Dispatch(event);
    }
    _events.clear();

    // The flag must drop before Reset is called, since Reset only postpones itself while it is
    // set.
    _updating = false;
    if (_resetRequested) {
        Reset();
    } else if (_compactNeeded) {
        Compact();
    }
}

void TweenManager::Dispatch(const PendingTweenEvent& event) {
    Tween* root = event.root;
    if (root->_killed) return;
    Tween* t = event.tween;
    switch (event.kind) {
        case TweenEvent::Start:
            if (t->_extras && t->_extras->onStart) t->_extras->onStart();
            break;
        case TweenEvent::Update:
            if (t->_extras && t->_extras->onUpdate) t->_extras->onUpdate();
            break;
        case TweenEvent::StepComplete:
            if (t->_extras && t->_extras->onStepComplete) t->_extras->onStepComplete();
            break;
        case TweenEvent::Complete:
            if (t->_extras && t->_extras->onComplete) t->_extras->onComplete();
            // A nested tween's event carries its sequence as root, so its completion runs the
            // callback but ends nothing; only the root's own completion kills. _killed is tested
            // again because onComplete may have killed the root, in which case KillTween has
            // already run onKill.
            if (t == root && !root->_killed) {
                root->_killed = true;
                _compactNeeded = true;
                if (root->_extras && root->_extras->onKill) root->_extras->onKill();
            }
            break;
    }
}

void TweenManager::CompleteNow(Tween* tween) {
    if (tween->_complete) {
        // Finished in this update's evaluation, its callbacks not yet run: run them now.
        Dispatch({tween, tween, TweenEvent::Complete});
        return;
    }
    // An endless tween is given a finite end, that of its current loop: with 3 loops completed,
    // the count becomes 4.
    if (tween->_loops < 0) tween->_loops = tween->_completedLoops + 1;
    // Uses a local list because a callback can get here while Update is still walking _events.
    std::vector<PendingTweenEvent> events;
    TweenEventSink sink(events, tween);
    tween->_ticked = true;
    const double end = tween->Span();
    tween->_elapsed = std::max(tween->_elapsed, end);
    tween->Render(end, sink);
    // Guarantees a Complete event even if Render did not mark the tween as finished, so that
    // Dispatch runs OnComplete and ends it.
    if (!tween->_complete) {
        tween->_complete = true;
        sink.Push(tween, TweenEvent::Complete);
    }
    for (const PendingTweenEvent& event : events) Dispatch(event);
}

bool TweenManager::KillTween(Tween* tween, bool complete) {
    if (tween == nullptr || tween->_killed || tween->_manager != this) return false;
    if (tween->_parent != nullptr) {
        spdlog::warn("tween: a tween inside a sequence ends with its sequence; kill the sequence instead");
        return false;
    }
    if (tween->TargetLost()) {
        tween->_killed = true;  // its target is gone: silently
        _compactNeeded = true;
        return true;
    }
    if (complete) CompleteNow(tween);
    // Completing normally ends the tween through Dispatch, which also runs onKill; returning here
    // keeps onKill from running twice.
    if (tween->_killed) return true;
    // Marked before onKill runs, so inside that callback the handle already reads as inactive and
    // a second kill returns false.
    tween->_killed = true;
    _compactNeeded = true;
    if (tween->_extras && tween->_extras->onKill) tween->_extras->onKill();
    return true;
}

bool TweenManager::Kill(const TweenHandleData& handle, bool complete) {
    // Slot numbers mean something only within the manager that issued them.
    if (handle.manager() != this) return false;
    return KillTween(handle.Resolve(), complete);
}

template <class Match>
int TweenManager::KillMatching(Match&& match, bool complete) {
    int killed = 0;
    // Index loop: callbacks run by a completing kill may create tweens (which survive).
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = _active[i];
        if (t->_killed || t->_parent != nullptr || !match(*t)) continue;
        if (KillTween(t, complete)) ++killed;
    }
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    return KillMatching([target](const Tween& t) { return t.MatchesTarget(target); }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    return KillMatching([id](const Tween& t) { return t.MatchesId(id); }, complete);
}

// Integer ids are compared as decimal text, so 7 and "7" name the same tweens.
int TweenManager::KillById(int id, bool complete) { return KillById(std::to_string(id), complete); }

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) const {
    if (id.empty()) return false;
    for (const Tween* t : _active) {
        // A tween that finished in this update's sweep but whose OnComplete is still waiting no
        // longer counts here, although its handle is still active.
        if (!t->_killed && !t->_complete && t->_parent == nullptr && t->MatchesId(id)) return true;
    }
    return false;
}

bool TweenManager::IsTweening(int id) const { return IsTweening(std::to_string(id)); }

bool TweenManager::IsTweening(const Object* target) const {
    if (target == nullptr) return false;
    for (const Tween* t : _active) {
        if (!t->_killed && !t->_complete && t->_parent == nullptr && t->MatchesTarget(target)) return true;
    }
    return false;
}

void TweenManager::Reset() {
    if (_updating) {
        // From a callback: stop everything now, free it when the update ends.
        for (Tween* t : _active) t->_killed = true;
        _resetRequested = true;
        return;
    }
    _resetRequested = false;
    _compactNeeded = false;
    for (Slot& slot : _slots) {
        // Slots already free had their generation raised by Release, so only occupied ones need
        // it. The table itself is kept, so that generations go on counting and old handles stay
        // stale.
        if (slot.tween != nullptr) ++slot.generation;
        slot.tween = nullptr;
    }
    _freeSlots.clear();
    // Filled from the top down because AllocateSlot takes from the back: three slots are pushed as
    // 2, 1, 0, and slot 0 is reused first.
    for (uint32_t i = static_cast<uint32_t>(_slots.size()); i-- > 0;) _freeSlots.push_back(i);
    _active.clear();
    _events.clear();
    for (auto& pool : _pools) pool.clear();
    // The tweens are destroyed last, after the lists and pools that hold raw pointers to them have
    // been emptied.
    _storage.clear();
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const Tween* t : _active) {
        if (!t->_killed && t->_parent == nullptr) ++n;
    }
    return n;
}

size_t TweenManager::pooledCount() const {
    size_t n = 0;
    for (const auto& pool : _pools) n += pool.size();
    return n;
}

}  // namespace engine
