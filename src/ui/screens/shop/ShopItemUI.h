// ShopItemUI: one cell of the shop's grid: the item's icon, its price or ad badge, a lock
// overlay while it is locked and the frame while it is the chosen one. The screen decides what a
// press does; the cell only shows and punches.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {
class ShopItemConfig;
}

namespace game::ui {

class ShopItemUI : public engine::Component {
public:
    static constexpr float PunchSeconds = 0.12f;
    static constexpr float PunchAmount = -0.1f;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Transform> rectTr;  // what the press punches; this object when unset
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> selectedImg;
    engine::Ref<engine::GameObject> unlockHolder;  // the lock overlay
    engine::Ref<engine::GameObject> buyHolder;     // price badge, Buy items only
    engine::Ref<engine::GameObject> rvHolder;      // ad badge, Reward items only

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Initialize(ShopItemConfig* config);
    void SetUnlockState();
    void SetSelectState(bool on);
    // Punches the scale `loops` times; a press while a punch still runs adds none.
    void SelectAnimate(int loops);

    ShopItemConfig* config() const { return _shopItemConfig; }
    bool Punching() const;

private:
    ShopItemConfig* _shopItemConfig = nullptr;
    engine::TweenHandle _clickTween;
};

}  // namespace game::ui
