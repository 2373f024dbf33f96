// Handle calls that need the manager: resolving, killing and building sequences.
#include "platform/tween/TweenHandle.h"

#include <spdlog/spdlog.h>

#include "platform/tween/TweenManager.h"

namespace engine {

// Each call turns the stored slot and generation back into a live tween through the manager, at
// that moment, and has no effect when that fails. The sequence builders resolve twice, first the
// sequence and then the tween to nest, and return the same handle so that calls chain. Nothing is
// cached in between, so a sequence that ends midway through a chain turns the remaining calls into
// no-ops.
Tween* TweenHandleData::Resolve() const {
    return _manager != nullptr ? _manager->Resolve(_slot, _generation) : nullptr;
}

bool TweenHandleData::KillTween(bool complete) const {
    return _manager != nullptr && _manager->KillTween(Resolve(), complete);
}

Sequence* SequenceHandle::sequence() const {
    Tween* t = Resolve();
    // A slot can hold any kind of tween, so the kind has to be checked before the static_cast.
    return t != nullptr && t->kind() == Tween::Kind::Sequence ? static_cast<Sequence*>(t) : nullptr;
}

namespace {

Tween* NestableTween(const TweenHandleData& handle, const char* what) {
    Tween* t = handle.Resolve();
    if (t == nullptr) spdlog::warn("sequence: {} was given a tween that has already ended; ignored", what);
    return t;
}

}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandleData& tween) {
    if (Sequence* s = sequence()) {
        if (Tween* t = NestableTween(tween, "Append")) s->Append(t);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandleData& tween) {
    if (Sequence* s = sequence()) {
        if (Tween* t = NestableTween(tween, "Join")) s->Join(t);
    }
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandleData& tween) {
    if (Sequence* s = sequence()) {
        if (Tween* t = NestableTween(tween, "Insert")) s->Insert(time, t);
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    if (Sequence* s = sequence()) {
        Tween* c = _manager->CreateCallback(std::move(callback));
        // CreateCallback has already put the tween on the manager's active list. If the sequence
        // refuses it, it must be dropped here, or it would run alone and fire the callback.
        if (!s->AppendCallback(c)) _manager->KillTween(c, false);
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> callback) {
    if (Sequence* s = sequence()) {
        Tween* c = _manager->CreateCallback(std::move(callback));
        if (!s->InsertCallback(time, c)) _manager->KillTween(c, false);
    }
    return *this;
}

}  // namespace engine
