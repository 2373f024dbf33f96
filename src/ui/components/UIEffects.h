// Floating labels: UIEffectItem is one label ("+100" rising and fading), UIEffects holds a pool
// of them under MoneyKey for the in-game screen, and MoveToFade is the rise-and-fade itself.
#pragma once

#include <functional>
#include <string>

#include "core/utils/KeyedPool.h"
#include "platform/object/Component.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIEffectItem : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> moneyText;

    void Fields(engine::FieldVisitor& v) override;
};

class UIEffects : public engine::Component {
public:
    static constexpr const char* MoneyKey = "Money";
    static constexpr float kFadeDelay = 0.25f;
    static constexpr float kFadeDuration = 0.4f;
    static constexpr float kMoveDuration = 0.5f;

    engine::TemplateRef itemTemplate;

    void Fields(engine::FieldVisitor& v) override;
    // Stores the screen's canvas and takes the main game camera.
    void Initialize(engine::Canvas* canvas);

    // Shows the item, rises its rectangle by `offset` over 0.5 s while it fades out (from 0.25 s,
    // over 0.4 s), then hides it, puts it back down and calls `onComplete`. While the item is
    // still rising, another call does nothing and its `onComplete` is never called.
    static void MoveToFade(UIEffectItem& item, float offset, std::function<void()> onComplete = {});

    KeyedPool<UIEffectItem>& pool() { return _pool; }
    engine::Camera* camera() const { return _camera.Get(); }
    engine::Canvas* canvas() const { return _canvas.Get(); }

private:
    KeyedPool<UIEffectItem> _pool;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace game
