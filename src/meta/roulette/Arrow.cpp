/*
 * Sweeps a pointer back and forth over an arc or a straight track and reports the slot under it
 * whenever that changes. Init sets the ends and fades the pointer in, and StartMotion then loops
 * the sweep. Update reads the pointer's actual position each time and turns it into a signed step
 * from the centre, then into a slot, so the reported slot follows what is on screen. Disable
 * freezes the pointer with a punch, while DisableForce stops everything at once.
 */
#include "meta/roulette/Arrow.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace game::roulette {

Arrow::Data::Data(int slots, float arc, float offset, float sweepDuration, float offsetY)
    : slotsCount(slots), angle(arc), angleOffset(offset), duration(sweepDuration), offsetYarrow(offsetY) {}

Arrow::Data::Data(int slots, float sweepDuration, float offsetY, engine::Vector2 size, float margin)
    : slotsCount(slots), duration(sweepDuration), offsetYarrow(offsetY), rectSize(size), marginBorders(margin) {}

float Arrow::Data::angleWithOffset() {
    // Stores the correction, so a plain 180 arc becomes 178 here and stays 178 on later calls. Its
    // ends are then 89 and -89 instead of exactly opposite.
    if (angle == 180.f && angleOffset == 0.f) angleOffset = -2.f;
    return angle + angleOffset;
}

void Arrow::Fields(engine::FieldVisitor& v) { v.Field("arrow", _arrow); }

void Arrow::Awake() {
    _rectTransform = engine::Ref<engine::RectTransform>(gameObject().GetComponent<engine::RectTransform>());
    _canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject().GetComponent<engine::CanvasGroup>());
}

void Arrow::OnDestroy() {
    _sequence.Kill();
    _fade.Kill();
    _punch.Kill();
}

// Brings an angle into the range above -180 up to and including 180: 271 becomes -89, 449 becomes
// 89 and -180 becomes 180.
float Arrow::WrapAngle(float angle) {
    angle = std::fmod(angle, static_cast<float>(FULLCIRCLE));
    if (angle < 0.f) angle += FULLCIRCLE;
    if (angle > 180.f) angle -= FULLCIRCLE;
    return angle;
}

void Arrow::Init(const Data& data) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0.f;
    // Must come before _isEnabled is set below: killing an old punch runs a handler that clears
    // that flag. It also stops an earlier fade from starting the motion with the new data.
    DisableForce();
    _data = data;
    // Makes the next Update report a slot even if the step equals the one left from the previous
    // run.
    _currentSlot = -1;
    engine::Transform* graphic = _arrow.Get();
    if (!_data.straight()) {
        const float half = _data.angleWithOffset() / 2.f;
        // _minAngle is the positive end, where the sweep starts. For a 90 degree arc, _maxAngle is
        // 315 wrapped to -45 and _minAngle is 405 wrapped to 45.
        _maxAngle = WrapAngle(FULLCIRCLE - half);
        _minAngle = WrapAngle(half + FULLCIRCLE);
        if (graphic) graphic->SetLocalPosition({0.f, _data.offsetYarrow, 0.f});
        transform().SetLocalEulerAngles({0.f, 0.f, _minAngle});
    } else {
        // The track is centred on zero: a width of 300 with margins of 20 runs from -130 to 130.
        startSimplePoint = _data.marginBorders - _data.rectSize.x / 2.f;
        endSimplePoint = _data.rectSize.x / 2.f - _data.marginBorders;
        if (graphic) graphic->SetLocalPosition({startSimplePoint, _data.offsetYarrow, 0.f});
    }
    _isEnabled = true;
    engine::Ref<Arrow> self(this);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        _fade = engine::UiTweens::Fade(*group, 1.f, FadeInDuration).SetUpdate(true).OnComplete([self] {
            if (self) self->StartMotion();
        });
    } else {
        _fade = engine::Tweens::DelayedCall(FadeInDuration, [self] {
            if (self) self->StartMotion();
        });
    }
}

void Arrow::StartMotion() {
    _sequence.Kill();
    // The duration covers the way there and back. Ending at the starting point lets the loop
    // restart without a jump.
    const float half = _data.duration / 2.f;
    engine::SequenceHandle sequence = engine::Tweens::Sequence();
    if (!_data.straight()) {
        sequence.Append(engine::Tweens::LocalRotate(transform(), {0.f, 0.f, _maxAngle}, half))
            .Append(engine::Tweens::LocalRotate(transform(), {0.f, 0.f, _minAngle}, half));
    } else if (engine::Transform* graphic = _arrow.Get()) {
        sequence.Append(engine::Tweens::LocalMoveX(*graphic, endSimplePoint, half))
            .Append(engine::Tweens::LocalMoveX(*graphic, startSimplePoint, half));
    }
    _sequence = sequence.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetUpdate(true);
}

void Arrow::Disable() {
    _sequence.Kill();
    // Without this, a stop during the fade-in would be undone when the fade completes and calls
    // StartMotion.
    _fade.Kill();
    engine::Ref<Arrow> self(this);
    auto stop = [self] {
        if (self) self->_isEnabled = false;
    };
    if (engine::Transform* graphic = _arrow.Get()) {
        _punch.Kill();
        _punch = engine::Tweens::PunchScale(*graphic, graphic->localScale() * 1.011f, PunchDuration, 10, 1.f)
                     .SetUpdate(true)
                     .OnKill(stop);
    } else {
        _isEnabled = false;
    }
}

void Arrow::DisableForce() {
    _sequence.Kill();
    _fade.Kill();
    _punch.Kill();
    _isEnabled = false;
}

float Arrow::Position() const {
    if (!_data.straight()) return WrapAngle(transform().localEulerAngles().z);
    const engine::Transform* graphic = _arrow.Get();
    return graphic ? graphic->localPosition().x : 0.f;
}

float Arrow::UsableLength() {
    return _data.straight() ? _data.rectSize.x - 2.f * _data.marginBorders : _data.angleWithOffset();
}

// Counts signed steps from the centre, truncating toward zero. With 5 slots over length 100 a step
// is 20 wide, so step 0 spans -20 to 20 and the outermost steps only 10 each. With 4 slots the
// divisor is 3 and the value is pushed one away from zero, giving steps -2, -1, 1 and 2; exactly 0
// counts as -1.
int Arrow::StepAt(float p) {
    const int n = std::max(_data.slotsCount, 1);
    const int d = n % 2 == 1 ? n : n - 1;
    const float length = UsableLength();
    if (length <= 0.f) return 0;
    float s = p / (length / static_cast<float>(d));
    if (n % 2 == 0) s += s > 0.f ? 1.f : -1.f;
    return static_cast<int>(s);  // toward zero
}

int Arrow::SlotAt(float p) {
    const int n = std::max(_data.slotsCount, 1);
    const bool even = n % 2 == 0;
    // The arc starts at its positive end, the straight track at its negative one: count the
    // steps from there. An even count has no step 0, so the far side is one slot nearer.
    const int step = StepAt(p);
    const int top = n / 2;  // the outermost step
    int slot = 0;
    // With 4 slots on the arc, steps 2, 1, -1, -2 become slots 0, 1, 2, 3; on the straight track
    // steps -2, -1, 1, 2 do.
    if (!_data.straight()) {
        slot = top - step;
        if (even && step < 0) slot -= 1;
    } else {
        slot = step + top;
        if (even && step > 0) slot -= 1;
    }
    return std::clamp(slot, 0, n - 1);
}

void Arrow::Update() {
    if (!_isEnabled) return;
    const float p = Position();
    const int step = StepAt(p);
    // Each step maps to one slot, so comparing steps is enough to raise the event once per change.
    if (_currentSlot >= 0 && step == _currentStep) return;
    _currentStep = step;
    _currentSlot = SlotAt(p);
    OnValueChanged.Raise(_currentSlot);
}

}  // namespace game::roulette
