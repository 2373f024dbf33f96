#include "toolkit/rateus/RateUsScaleAnimation.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {

namespace {

void RateUsEaseField(engine::FieldVisitor& v, const char* name, engine::Ease& ease) {
    std::string text(engine::EaseName(ease));
    v.Field(name, text);
    if (!v.IsReading()) return;
    if (const auto parsed = engine::EaseFromName(text)) {
        ease = *parsed;
    } else {
        spdlog::warn("{}: no ease called '{}'; keeping {}", name, text, engine::EaseName(ease));
    }
}

}  // namespace

void RateUsScaleAnimation::Fields(engine::FieldVisitor& v) {
    v.Field("_duration", _duration);
    v.Field("_delay", _delay);
    v.Field("_scale", _scale);
    RateUsEaseField(v, "_ease", _ease);
    v.Field("_loops", _loops);
}

void RateUsScaleAnimation::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        _press = button->onClick.Subscribe([this] { Play(); });
    }
}

void RateUsScaleAnimation::OnDestroy() {
    // Not killed here: a kill counts as a finished press, and a view going away presses nothing.
    // The tween targets this object's transform, so it ends silently with it.
    _press.Reset();
}

void RateUsScaleAnimation::Play() {
    if (_sequence.IsActive()) return;
    engine::Transform& t = transform();
    _restScale = t.localScale();
    // Out and back is one loop of a yo-yo pair.
    const int loops = 2 * (_loops < 1 ? 1 : _loops);
    _sequence = engine::Tweens::Scale(t, _restScale * _scale, _duration)
                    .SetDelay(_delay)
                    .SetEase(_ease)
                    .SetLoops(loops, engine::LoopType::Yoyo)
                    .SetUpdate(true)
                    .OnKill([this] { Finish(); });
}

void RateUsScaleAnimation::Finish() {
    // Runs after a completion and after a kill alike (never for a destroyed object).
    _sequence = {};
    transform().SetLocalScale(_restScale);
    AnimationComplete.Raise();
}

}  // namespace game
