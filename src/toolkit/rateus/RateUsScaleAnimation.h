// RateUsScaleAnimation: the press animation of a rate-us button. The button's press plays it (it
// subscribes to the Button on its own object); a press while it runs is ignored. It scales the
// object uniformly to _scale and back (_loops times), then raises AnimationComplete, on which
// the view acts. A kill (a scene change ends every tween) counts as the end: the scale returns to
// where it was and AnimationComplete is raised, so the button never goes dead.
#pragma once

#include "platform/object/Component.h"
#include "platform/runtime/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace game {

class RateUsScaleAnimation final : public engine::Component {
public:
    engine::Event<> AnimationComplete;

    float _duration = 0.2f;
    float _delay = 0.f;
    float _scale = 1.1f;
    engine::Ease _ease = engine::Ease::InOutQuad;
    int _loops = 1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Play();
    bool IsPlaying() const { return _sequence.IsActive(); }

private:
    void Finish();

    engine::TweenHandle _sequence;
    engine::Vector3 _restScale{1.f};
    engine::Subscription _press;
};

}  // namespace game
