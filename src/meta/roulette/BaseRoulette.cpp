/*
 * Turns the slot numbers reported by the arrow into multipliers and passes the chosen one on.
 * Awake subscribes OnSlot to the arrow, and OnSlot stores the boost that GetResult later returns.
 * Activate leaves the arrow's geometry to InitArrow, which the arc and straight variants override.
 * The arrow and the slice graphics are looked up again at each use, so an unset reference skips
 * that step.
 */
#include "meta/roulette/BaseRoulette.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"

namespace game::roulette {

void BaseRoulette::Fields(engine::FieldVisitor& v) {
    v.Field("slices", slices);
    v.Field("slicesTr", slicesTr);
    v.Field("arrow", _arrow);
    v.Field("angleWheel", angleWheel);
    v.Field("offsetYarrow", offsetYarrow);
    v.Field("arrowDuration", arrowDuration);
}

void BaseRoulette::Awake() {
    if (slices.size() != slicesTr.size()) {
        spdlog::error("{}: the roulette has {} slices but {} slice graphics; each slice needs one", gameObject().name(),
                      slices.size(), slicesTr.size());
    }
    if (Arrow* a = _arrow.Get()) _arrowChange = a->OnValueChanged.Subscribe([this](int index) { OnSlot(index); });
}

void BaseRoulette::OnDestroy() { _arrowChange.Reset(); }

void BaseRoulette::Activate() { InitArrow(static_cast<int>(slices.size())); }

void BaseRoulette::OnSlot(int index) {
    for (auto& slice : slicesTr) {
        if (engine::Transform* t = slice.Get()) t->SetLocalScale({1.f, 1.f, 1.f});
    }
    // The scales are already back to 1 here, so an index outside the slices leaves nothing
    // highlighted and keeps the previous boost.
    if (index < 0 || index >= static_cast<int>(slices.size())) return;
    // slicesTr is checked separately because Awake only logs a count mismatch; a slice without a
    // graphic still reports its boost.
    if (index < static_cast<int>(slicesTr.size())) {
        if (engine::Transform* t = slicesTr[static_cast<size_t>(index)].Get())
            t->SetLocalScale(t->localScale() * HighlightScale);
    }
    _currentBoost = slices[static_cast<size_t>(index)].boost;
    OnValueChanged.Raise(_currentBoost);
}

int BaseRoulette::GetResult() {
    if (Arrow* a = _arrow.Get()) a->Disable();
    // This is the boost stored by the last valid OnSlot call, or 1 if there has been none.
    return _currentBoost;
}

void BaseRoulette::GetResultAction() {
    const int boost = GetResult();
    if (_action) _action->OnGetResult(boost);
}

void BaseRoulette::DeclineAction() {
    if (Arrow* a = _arrow.Get()) a->DisableForce();
    if (_action) _action->OnDecline();
}

void CurvedRoulette::Fields(engine::FieldVisitor& v) {
    BaseRoulette::Fields(v);
    v.Field("angleWheelOffset", angleWheelOffset);
}

void CurvedRoulette::InitArrow(int count) {
    if (Arrow* a = arrow()) a->Init(Arrow::Data(count, angleWheel, angleWheelOffset, arrowDuration, offsetYarrow));
}

void SimpleRoulette::Fields(engine::FieldVisitor& v) {
    BaseRoulette::Fields(v);
    v.Field("rectSize", _rectSize);
    v.Field("marginBorders", _marginBorders);
}

void SimpleRoulette::InitArrow(int count) {
    if (Arrow* a = arrow()) a->Init(Arrow::Data(count, arrowDuration, offsetYarrow, _rectSize, _marginBorders));
}

}  // namespace game::roulette
