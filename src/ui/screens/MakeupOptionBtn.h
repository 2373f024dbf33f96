// MakeupOptionBtn: one makeup variant on the makeup panel. It shows the variant's colour as its
// icon; a variant to buy carries its price and one unlocked by an ad carries the ad mark, both
// with the icon raised above them, until the variant has been chosen once. A variant the player
// cannot afford is disabled.
#pragma once

#include "appearance/OutfitsStorage.h"
#include "core/data/GameEnums.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace game {
class IMoneyService;
}

namespace game::ui {

class MakeupOptionBtn : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectTransform> iconHolder;
    engine::Ref<engine::GameObject> buyHolder;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> rwHolder;
    engine::Ref<engine::Image> selectedOutline;
    float iconOffset = 65.f;

    void Fields(engine::FieldVisitor& v) override;

    // `money` decides whether a Buy variant can be afforded (null: it cannot).
    void Initialize(const MakeupPreset& preset, BuyState buyState, float buyPrice, const IMoneyService* money);
    // The variant has been obtained: icon back down, price and ad marks gone.
    void Selected();
    void ToggleSelect(bool on);

    const MakeupPreset& Preset() const { return _preset; }
    BuyState State() const { return _buyState; }
    bool AlreadySelected() const { return _alreadySelected; }
    bool Interactable() const;
    void SetInteractable(bool on);

private:
    void MoveIcon(float raise);

    MakeupPreset _preset;
    BuyState _buyState = BuyState::Free;
    engine::Vector2 _startIconPos{0.f};
    bool _alreadySelected = false;
};

}  // namespace game::ui
