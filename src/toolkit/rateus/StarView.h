// StarView: one star of the rate-us view. A tap raises RateClicked with the star's index; the
// view then plays the star's animations on its filled image: filled (pop to _fillSettings.Scale,
// then back to 1), last filled (the same with _lastSettings, for the tapped star) and empty
// (to _emptySettings.Scale, normally 0). A star counts as filled while its filled image's
// horizontal scale is above 0. The completion callback runs once when the animation ends or is
// killed (the image then takes its end scale), so a fill never stalls halfway.
#pragma once

#include <functional>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

struct ScaleAnimationSettings {
    float Duration = 0.2f;
    float Delay = 0.f;
    engine::Vector3 Scale{1.1f, 1.1f, 1.1f};
    engine::Ease Ease = engine::Ease::InOutQuad;
    int Loops = 1;

    void Fields(engine::FieldVisitor& v);
};

class StarView final : public engine::Component {
public:
    static constexpr float FilledReturnSeconds = 0.05f;
    static constexpr float LastFilledReturnSeconds = 0.1f;

    engine::Event<int> RateClicked;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Transform> _filledStar;
    ScaleAnimationSettings _fillSettings;
    ScaleAnimationSettings _lastSettings;
    ScaleAnimationSettings _emptySettings{0.2f, 0.f, engine::Vector3(0.f), engine::Ease::InOutQuad, 1};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetIndex(int index) { _index = index; }
    int index() const { return _index; }
    bool IsFilled() const;

    void PlayFilled(std::function<void()> done);
    void PlayLastFilled(std::function<void()> done);
    void PlayEmpty(std::function<void()> done);

private:
    void PopAndReturn(const ScaleAnimationSettings& settings, float returnSeconds, std::function<void()> done);

    int _index = 0;
    engine::TweenHandle _tween;
    engine::Subscription _press;
};

}  // namespace game
