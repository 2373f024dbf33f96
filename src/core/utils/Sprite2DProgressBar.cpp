/*
 * Drives a ring sprite and its optional label, either at once or through a pair of tweens. The
 * current/max overloads turn their arguments into a ratio and pass it to the ratio overloads,
 * which do the work. The fill is not cached: it is read back from the material, so a timed update
 * starts counting from what the ring shows now. Both kinds of update kill the two stored tweens
 * before writing, and a missing holder, sprite or label just skips its own part.
 */
#include "core/utils/Sprite2DProgressBar.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer3D.h"
#include "platform/tween/Tweens.h"

namespace game {

using namespace engine;

namespace {
// nearbyint rounds halves to even in the default rounding mode.
int RoundPercent(float value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

void Sprite2DProgressBar::Fields(FieldVisitor& v) {
    v.Field("activeOnStart", activeOnStart);
    v.Field("autoInitialize", autoInitialize);
    v.Field("holder", holder);
    v.Field("barFill", barFill);
    v.Field("percentText", percentText);
}

// With autoInitialize off, the ring and the holder's active state stay as they are until other
// code calls Initialize or an update.
void Sprite2DProgressBar::Start() {
    if (autoInitialize) Initialize(0.f);
}

std::string Sprite2DProgressBar::DirectText(float fill) { return std::to_string(RoundPercent(fill * 100.f)) + "%"; }

std::string Sprite2DProgressBar::CountText(int percent) { return std::to_string(percent) + " %"; }

float Sprite2DProgressBar::fill() const {
    SpriteRenderer* sprite = barFill.Get();
    if (!sprite) return 0.f;
    return 1.f - sprite->material()->GetFloat(kArcProperty) / 360.f;
}

void Sprite2DProgressBar::SetFill(float value) {
    SpriteRenderer* sprite = barFill.Get();
    if (!sprite) return;
    // Inverse of fill(): a value of 0.25 stores (1 - 0.25) x 360 = 270, and fill() gives back 1 -
    // 270 / 360 = 0.25.
    sprite->material()->SetFloat(kArcProperty, (1.f - value) * 360.f);
}

void Sprite2DProgressBar::SetText(const std::string& text) {
    if (TextRenderer3D* label = percentText.Get()) label->SetText(text);
}

// Guards only against a zero maximum and does not limit the result: 150 of 100 gives 1.5, which
// the label shows as "150%".
float Sprite2DProgressBar::Ratio(float current, float max) const {
    if (max == 0.f) {
        spdlog::warn("Sprite2DProgressBar '{}': maximum is 0; showing an empty bar", name());
        return 0.f;
    }
    return current / max;
}

// Sets the ring and the holder's visibility; the label keeps its text until the first update.
void Sprite2DProgressBar::Initialize(float value) {
    SetFill(value);
    if (GameObject* go = holder.Get()) go->SetActive(activeOnStart);
}

void Sprite2DProgressBar::Activate(float current, float max) {
    if (GameObject* go = holder.Get()) go->SetActive(true);
    UpdateBar(current, max);
}

void Sprite2DProgressBar::Deactivate() {
    if (GameObject* go = holder.Get()) go->SetActive(false);
}

void Sprite2DProgressBar::UpdateBar(float current, float max) { UpdateBar(Ratio(current, max)); }

void Sprite2DProgressBar::UpdateBar(float ratio) {
    _fillTween.Kill();
    _textTween.Kill();
    SetFill(ratio);
    SetText(DirectText(ratio));
}

void Sprite2DProgressBar::UpdateBar(float current, float max, float duration, float delay,
                                    std::function<void()> onComplete) {
    UpdateBar(Ratio(current, max), duration, delay, std::move(onComplete));
}

void Sprite2DProgressBar::UpdateBar(float ratio, float duration, float delay, std::function<void()> onComplete) {
    // Two tweens writing the same arc would fight; the newest update wins.
    _fillTween.Kill();
    _textTween.Kill();
    // The callbacks can run after this call returns, so they hold a Ref and test it before each
    // use instead of relying on a raw this.
    Ref<Sprite2DProgressBar> self(this);
    _fillTween = Tweens::To([self] { return self ? self->fill() : 0.f; },
                            [self](float f) {
                                if (self) self->SetFill(f);
                            },
                            ratio, duration)
                     .SetDelay(delay)
                     .SetTarget(this);
    // The callback hangs on the fill tween, so it does not depend on there being a label.
    if (onComplete) _fillTween.OnComplete(std::move(onComplete));

    // The label shows the present fill straight away, so it is already right while the delay runs.
    const float current = fill();
    SetText(DirectText(current));
    if (!percentText) return;
    // Both ends are rounded before counting, so the count starts at the number just shown: a fill
    // of 0.254 prints "25%" and counts from 25. The steps use CountText, so a run to 0.8 ends on
    // "80 %", with the space.
    const float from = static_cast<float>(RoundPercent(current * 100.f));
    const float to = static_cast<float>(RoundPercent(ratio * 100.f));
    _textTween = Tweens::To([from] { return from; },
                            [self](float v) {
                                if (self) self->SetText(CountText(RoundPercent(v)));
                            },
                            to, duration)
                     .SetDelay(delay)
                     .SetTarget(this);
}

}  // namespace game
