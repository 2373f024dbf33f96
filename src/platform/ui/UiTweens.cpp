/*
 * Builds tweens whose closures reach the component through a captured Ref instead of the reference
 * passed in. A tween may outlive its component, so each closure tests the Ref first: a getter then
 * answers 0 and a setter does nothing.
 */
#include "platform/ui/UiTweens.h"

#include "platform/object/Ref.h"
#include "platform/tween/TextTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::UiTweens {

TweenHandle Fade(CanvasGroup& group, float alpha, float duration) {
    Ref<CanvasGroup> g(&group);
    return Tweens::To([g] { return g ? g->alpha : 0.f; },
                      [g](float a) {
                          if (g) g->alpha = a;
                      },
                      alpha, duration)
        .SetTarget(&group);
}

TweenHandle Fill(Image& image, float amount, float duration) {
    Ref<Image> i(&image);
    return Tweens::To([i] { return i ? i->fillAmount : 0.f; },
                      [i](float a) {
                          if (i) i->fillAmount = a;
                      },
                      amount, duration)
        .SetTarget(&image);
}

// There is no getter here, unlike the two above: the typed text starts from empty, so the label's
// present text is never read.
TweenHandle Typewriter(Text& label, std::string text, float duration) {
    Ref<Text> l(&label);
    return Tweens::Typewriter(
               [l](const std::string& shown) {
                   if (l) l->SetText(shown);
               },
               std::move(text), duration)
        .SetTarget(&label);
}

}  // namespace engine::UiTweens
