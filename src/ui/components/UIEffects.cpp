/*
 * Plays a floating label's rise and fade as two separate tweens on the item's rectangle and canvas
 * group. The rise controls the item's life: its completion hides the item, restores its position
 * and calls back. MoveToFade is static and uses none of the pool, canvas or camera kept by the
 * component.
 */
#include "ui/components/UIEffects.h"

#include <spdlog/spdlog.h>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using namespace engine;

void UIEffectItem::Fields(FieldVisitor& v) {
    v.Field("rectTransform", rectTransform);
    v.Field("canvasGroup", canvasGroup);
    v.Field("moneyText", moneyText);
}

void UIEffects::Fields(FieldVisitor& v) { v.Field("itemTemplate", itemTemplate); }

void UIEffects::Initialize(Canvas* canvas) {
    _canvas = canvas;
    // Looked up once, so a later change of main camera is not noticed until Initialize runs again.
    _camera = Camera::main();
}

void UIEffects::MoveToFade(UIEffectItem& item, float offset, std::function<void()> onComplete) {
    RectTransform* rect = item.rectTransform.Get();
    if (!rect) {
        spdlog::warn("UIEffects: '{}' has no rectangle to move", item.name());
        return;
    }
    // The rise tween has this rectangle as its target, which makes it the busy mark. A second
    // start midway would take a half-raised position as its base.
    if (Tweens::IsTweening(rect)) return;

    item.gameObject().SetActive(true);
    if (CanvasGroup* group = item.canvasGroup.Get()) {
        // An earlier run lowers the alpha, so a reused item needs full opacity again.
        group->alpha = 1.f;
        Ref<CanvasGroup> g(group);
        Tweens::To([g] { return g ? g->alpha : 0.f; },
                   [g](float a) {
                       if (g) g->alpha = a;
                   },
                   0.f, kFadeDuration)
            .SetDelay(kFadeDelay)
            .SetTarget(group);
    }
    Ref<RectTransform> r(rect);
    Ref<UIEffectItem> owner(&item);
    // From y 40 with offset 100 the label rises to 140, and completion subtracts 100 to restore 40
    // for the next use.
    const float endY = rect->anchoredPosition.y + offset;
    Tweens::To([r] { return r ? r->anchoredPosition.y : 0.f; },
               [r](float y) {
                   if (r) r->anchoredPosition.y = y;
               },
               endY, kMoveDuration)
        .SetTarget(rect)
        .OnComplete([r, owner, offset, onComplete = std::move(onComplete)] {
            // Hidden before it is moved back, so the jump down is not seen; the callback comes
            // last and finds the item inactive and in place, ready for reuse.
            if (UIEffectItem* it = owner.Get()) it->gameObject().SetActive(false);
            if (RectTransform* moved = r.Get()) moved->anchoredPosition.y -= offset;
            if (onComplete) onComplete();
        });
}

}  // namespace game
