// ProgressBar: a UI bar drawn by an image filled by a fraction, with an optional percent label
// ("NN%" when set at once; counting "NN %" while animated) and a holder object shown or hidden.
#pragma once

#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressBar : public engine::Component {
public:
    bool activeOnStart = true;
    bool autoInitialize = true;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Image> barFill;
    engine::Ref<engine::Text> percentText;  // optional

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    // fill = value; holder shown exactly when activeOnStart.
    void Initialize(float value);
    void Toggle(bool on);
    void Deactivate() { Toggle(false); }
    void Activate(float current, float max);
    void UpdateBar(float current, float max);
    void UpdateBar(float ratio);
    // After `delay`, animates the fill to the target over `duration`, then `onComplete`; the
    // label counts along. A new update replaces a running one (its onComplete is dropped).
    void UpdateBar(float current, float max, float duration, float delay, std::function<void()> onComplete = {});
    void UpdateBar(float ratio, float duration, float delay, std::function<void()> onComplete = {});

    float fill() const;

private:
    void SetFill(float value);
    float Ratio(float current, float max) const;
    void KillTweens();

    engine::TweenHandle _fillTween;
    engine::TweenHandle _textTween;
};

}  // namespace game
