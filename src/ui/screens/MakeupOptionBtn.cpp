/*
 * Dresses one variant button for its buy state and remembers the preset, the state and whether the
 * variant has been obtained, for MakeupUI to read back. Initialize has to run before Selected,
 * because MoveIcon measures from the position Initialize stores. Clicks are not handled here:
 * MakeupUI subscribes to the button and asks Interactable, AlreadySelected and State what a click
 * should do.
 */
#include "ui/screens/MakeupOptionBtn.h"

#include <cmath>

#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"

namespace game::ui {

using namespace engine;

void MakeupOptionBtn::Fields(FieldVisitor& v) {
    v.Field("button", button);
    v.Field("icon", icon);
    v.Field("iconHolder", iconHolder);
    v.Field("buyHolder", buyHolder);
    v.Field("priceText", priceText);
    v.Field("rwHolder", rwHolder);
    v.Field("selectedOutline", selectedOutline);
    v.Field("iconOffset", iconOffset);
}

void MakeupOptionBtn::Initialize(const MakeupPreset& preset, BuyState buyState, float buyPrice,
                                 const IMoneyService* money) {
    _preset = preset;
    _buyState = buyState;
    _alreadySelected = false;
    if (RectTransform* holder = iconHolder.Get()) _startIconPos = holder->anchoredPosition;
    if (Image* image = icon.Get()) {
        // The icon is the variant's colour, on the variant's own sprite when the engine has one.
        if (!preset.icon.empty() && Sprites::Find(preset.icon)) image->sprite = preset.icon;
        image->color = preset.color;
    }
    if (GameObject* buy = buyHolder.Get()) buy->SetActive(buyState == BuyState::Buy);
    if (GameObject* ad = rwHolder.Get()) ad->SetActive(buyState == BuyState::Reward);
    switch (buyState) {
        case BuyState::Reward: MoveIcon(iconOffset); break;
        case BuyState::Buy:
            MoveIcon(iconOffset);
            if (Text* price = priceText.Get()) price->SetText(ToUiFormat(buyPrice));
            // Affordability is tested once, here. A balance that changes later does not update the
            // button, so MakeupUI::Choose tests the money again before it charges.
            SetInteractable(money && money->EnoughMoney(buyPrice));
            break;
        case BuyState::Free: break;
    }
}

void MakeupOptionBtn::Selected() {
    MoveIcon(0.f);
    if (GameObject* buy = buyHolder.Get()) buy->SetActive(false);
    if (GameObject* ad = rwHolder.Get()) ad->SetActive(false);
    // The buy state stays as it was; this flag alone tells MakeupUI::Choose to skip the payment or
    // the ad from now on.
    _alreadySelected = true;
}

void MakeupOptionBtn::ToggleSelect(bool on) {
    if (Image* outline = selectedOutline.Get()) outline->gameObject().SetActive(on);
}

bool MakeupOptionBtn::Interactable() const {
    const Button* b = button.Get();
    return b && b->interactable;
}

void MakeupOptionBtn::SetInteractable(bool on) {
    if (Button* b = button.Get()) b->interactable = on;
}

// The raise counts from the stored start, not from where the icon stands, so repeated calls do not
// add up: with a start y of 20, a raise of 65 gives 85 and a raise of 0 gives 20 again.
void MakeupOptionBtn::MoveIcon(float raise) {
    if (RectTransform* holder = iconHolder.Get()) holder->anchoredPosition = _startIconPos + Vector2(0.f, raise);
}

}  // namespace game::ui
