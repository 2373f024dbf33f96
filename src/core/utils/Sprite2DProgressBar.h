// Sprite2DProgressBar: a ring-shaped fill drawn in the world by a sprite with a Ring material,
// with an optional world-space percent text. The fill f is kept in the material's "_Arc2" as
// the empty arc in degrees, (1 - f) x 360.
#pragma once

#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class TextRenderer3D;
}  // namespace engine

namespace game {

class Sprite2DProgressBar : public engine::Component {
public:
    static constexpr const char* kArcProperty = "_Arc2";

    bool activeOnStart = true;
    bool autoInitialize = true;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::SpriteRenderer> barFill;
    engine::Ref<engine::TextRenderer3D> percentText;  // optional

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    void Initialize(float value);
    void Activate(float current, float max);
    void Deactivate();
    void UpdateBar(float current, float max);
    void UpdateBar(float ratio);
    // After `delay`, tweens the fill to the target over `duration`, then `onComplete`; the text
    // counts along over the same time. A new update replaces a running one.
    void UpdateBar(float current, float max, float duration, float delay, std::function<void()> onComplete = {});
    void UpdateBar(float ratio, float duration, float delay, std::function<void()> onComplete = {});

    // 1 - "_Arc2" / 360 of the fill's own material (0 without a fill renderer).
    float fill() const;
    void SetFill(float value);

    // "NN%": fill x 100 rounded, halves to even.
    static std::string DirectText(float fill);
    // "NN %": the counting form.
    static std::string CountText(int percent);

private:
    float Ratio(float current, float max) const;
    void SetText(const std::string& text);

    engine::TweenHandle _fillTween;
    engine::TweenHandle _textTween;
};

}  // namespace game
