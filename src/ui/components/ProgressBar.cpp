/*
 * Writes a ratio to a fill image and an optional label, either at once or through two tweens; a
 * current and maximum pair is first reduced to a ratio. The image's own fill amount is the only
 * stored progress, so animated updates start from whatever it shows. Initialize and all updates
 * stop both tweens before writing, which keeps an older animation from overwriting a newer value.
 * A missing image, label or holder is skipped.
 */
#include "ui/components/ProgressBar.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/components/UIHelper.h"

namespace game {

using namespace engine;

void ProgressBar::Fields(FieldVisitor& v) {
    v.Field("activeOnStart", activeOnStart);
    v.Field("autoInitialize", autoInitialize);
    v.Field("holder", holder);
    v.Field("barFill", barFill);
    v.Field("percentText", percentText);
}

void ProgressBar::Start() {
    if (autoInitialize) Initialize(0.f);
}

float ProgressBar::fill() const {
    const Image* image = barFill.Get();
    return image ? image->fillAmount : 0.f;
}

// Like an image's fill amount in the editor, the fill stays within [0, 1].
void ProgressBar::SetFill(float value) {
    if (Image* image = barFill.Get()) image->fillAmount = std::clamp(value, 0.f, 1.f);
}

float ProgressBar::Ratio(float current, float max) const {
    // Zero is caught before the division because 0 / 0 gives NaN, which std::clamp would let
    // through to the image.
    if (max == 0.f) {
        spdlog::warn("ProgressBar '{}': maximum is 0; showing an empty bar", name());
        return 0.f;
    }
    return current / max;
}

void ProgressBar::KillTweens() {
    _fillTween.Kill();
    _textTween.Kill();
}

void ProgressBar::Initialize(float value) {
    KillTweens();
    SetFill(value);
    // Only the fill and the holder are set here; the label keeps its text until the next update.
    if (GameObject* go = holder.Get()) go->SetActive(activeOnStart);
}

void ProgressBar::Toggle(bool on) {
    if (GameObject* go = holder.Get()) go->SetActive(on);
}

void ProgressBar::Activate(float current, float max) {
    Toggle(true);
    UpdateBar(current, max);
}

void ProgressBar::UpdateBar(float current, float max) { UpdateBar(Ratio(current, max)); }

void ProgressBar::UpdateBar(float ratio) {
    KillTweens();
    SetFill(ratio);
    // Reads the fill back instead of using the ratio, so the label shows the clamped value: a
    // ratio of 1.2 gives "100%".
    if (Text* label = percentText.Get()) label->SetText(UIHelper::PercentText(fill()));
}

void ProgressBar::UpdateBar(float current, float max, float duration, float delay, std::function<void()> onComplete) {
    UpdateBar(Ratio(current, max), duration, delay, std::move(onComplete));
}

void ProgressBar::UpdateBar(float ratio, float duration, float delay, std::function<void()> onComplete) {
    // Two tweens writing the same fill would fight; the newest update wins.
    KillTweens();
    // The tween callbacks hold this weak handle instead of a bare pointer, so once the bar is
    // destroyed they read 0 and write nothing.
    Ref<ProgressBar> self(this);
    _fillTween = Tweens::To([self] { return self ? self->fill() : 0.f; },
                            [self](float f) {
                                if (self) self->SetFill(f);
                            },
                            ratio, duration)
                     .SetDelay(delay)
                     .SetTarget(this);
    // Attached to the fill tween, before the label check, so a bar without a label still reports
    // completion.
    if (onComplete) _fillTween.OnComplete(std::move(onComplete));

    Text* label = percentText.Get();
    if (!label) return;
    const float current = fill();
    label->SetText(UIHelper::PercentText(current));
    // Both ends are rounded to whole percents and the helper takes a difference: from fill 0.25 to
    // ratio 0.756 the label counts from 25 by 51 to 76.
    const float from = static_cast<float>(UIHelper::RoundHalfEven(current * 100.f));
    const float to = static_cast<float>(UIHelper::RoundHalfEven(ratio * 100.f));
    _textTween = UIHelper::TweenPercentText(*label, from, to - from, {}, duration, delay);
}

}  // namespace game
