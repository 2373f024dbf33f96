/*
 * Plays a star's animations on its filled image and reports taps. They share _tween: a new
 * animation first kills the running one, which puts the image at that one's end scale and calls
 * its callback. The image's scale is the only record of filled or empty, so whatever changes it
 * also changes what IsFilled answers.
 */
#include "toolkit/rateus/StarView.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace game {

void ScaleAnimationSettings::Fields(engine::FieldVisitor& v) {
    v.Field("Duration", Duration);
    v.Field("Delay", Delay);
    v.Field("Scale", Scale);
    // The ease is stored by name, not by number. On reading, an unknown name leaves the current
    // ease in place and logs a warning.
    std::string ease(engine::EaseName(Ease));
    v.Field("Ease", ease);
    if (v.IsReading()) {
        if (const auto parsed = engine::EaseFromName(ease)) {
            Ease = *parsed;
        } else {
            spdlog::warn("Ease: no ease called '{}'; keeping {}", ease, engine::EaseName(Ease));
        }
    }
    v.Field("Loops", Loops);
}

void StarView::Fields(engine::FieldVisitor& v) {
    v.Field("_button", _button);
    v.Field("_filledStar", _filledStar);
    v.Field("_fillSettings", _fillSettings);
    v.Field("_lastSettings", _lastSettings);
    v.Field("_emptySettings", _emptySettings);
}

void StarView::Awake() {
    // Scale 0 is the empty state, so IsFilled is false until a fill animation has begun to grow
    // the image.
    if (engine::Transform* star = _filledStar.Get()) star->SetLocalScale(engine::Vector3(0.f));
    // _index is read at the press, not here, so an index set after Awake still counts.
    if (engine::Button* button = _button.Get())
        _press = button->onClick.Subscribe([this] { RateClicked.Raise(_index); });
}

void StarView::OnDestroy() {
    // Not killed here: a kill would run the fill's next step on a view that is going away. The
    // tween targets the filled image, so it ends silently with it.
    _press.Reset();
}

bool StarView::IsFilled() const {
    const engine::Transform* star = _filledStar.Get();
    return star && star->localScale().x > 0.f;
}

void StarView::PlayFilled(std::function<void()> done) {
    // With the default settings a star takes 0.25 s (0.2 out, 0.05 back), and the last one 0.3 s
    // because its return lasts 0.1 s.
    PopAndReturn(_fillSettings, FilledReturnSeconds, std::move(done));
}

void StarView::PlayLastFilled(std::function<void()> done) {
    PopAndReturn(_lastSettings, LastFilledReturnSeconds, std::move(done));
}

void StarView::PlayEmpty(std::function<void()> done) {
    engine::Transform* star = _filledStar.Get();
    // Without an image there is nothing to animate, but the callback must still run or the view's
    // fill would wait forever.
    if (!star) {
        if (done) done();
        return;
    }
    _tween.Kill();
    // Copied into the callback, so the end scale stays the one this animation started with.
    const engine::Vector3 end = _emptySettings.Scale;
    engine::Ref<engine::Transform> target(star);
    _tween = engine::Tweens::Scale(*star, end, _emptySettings.Duration)
                 .SetDelay(_emptySettings.Delay)
                 .SetEase(_emptySettings.Ease)
                 .SetUpdate(true)
                 .OnKill([target, end, done = std::move(done)] {
                     if (engine::Transform* t = target.Get()) t->SetLocalScale(end);
                     if (done) done();
                 });
}

// Both steps form one sequence, so the callback waits for the return as well as the pop. The
// sequence is given the star as its target, which ties it to the image's lifetime as OnDestroy
// expects.
void StarView::PopAndReturn(const ScaleAnimationSettings& settings, float returnSeconds, std::function<void()> done) {
    engine::Transform* star = _filledStar.Get();
    if (!star) {
        if (done) done();
        return;
    }
    _tween.Kill();
    engine::Ref<engine::Transform> target(star);
    // The callback runs once, when the sequence ends for any reason but a destroyed star.
    _tween =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(*star, settings.Scale, settings.Duration)
                        .SetDelay(settings.Delay)
                        .SetEase(settings.Ease))
            .Append(engine::Tweens::Scale(*star, engine::Vector3(1.f), returnSeconds).SetEase(engine::Ease::InOutQuad))
            .SetUpdate(true)
            .SetTarget(star)
            .OnKill([target, done = std::move(done)] {
                // A kill in the middle of the pop could leave the image at any size. The scale is
                // put right before the callback, because the next step may ask IsFilled.
                if (engine::Transform* t = target.Get()) t->SetLocalScale(engine::Vector3(1.f));
                if (done) done();
            });
}

}  // namespace game
