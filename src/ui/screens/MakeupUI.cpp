/*
 * Runs the choice of makeup at the mirror. Activate gathers the services, price, morph and outfit,
 * subscribes to the morph and to the option buttons, and puts the first variant on. A click goes
 * to Choose, which settles whether the variant is already obtained, must be paid for or needs an
 * ad; Apply then moves the outline and hands the preset to the morph. The morph answers through
 * OnRatioUpdate, which fills the bar, and OnComplete, which closes the panel.
 */
#include "ui/screens/MakeupUI.h"

#include <spdlog/spdlog.h>

#include "appearance/BuilderInterfaces.h"
#include "appearance/PlayerBuilder.h"
#include "core/data/GlobalSettings.h"
#include "core/data/IStaticDataService.h"
#include "core/services/AllServices.h"
#include "core/sound/SoundsService.h"
#include "meta/MoneyService.h"
#include "platform/haptics/Haptics.h"
#include "platform/object/GameObject.h"
#include "platform/text/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "runner/level/GameSceneControl.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/RewardedOffer.h"
#include "ui/screens/MakeupOptionBtn.h"

namespace game::ui {

using namespace engine;

void MakeupUI::Fields(FieldVisitor& v) {
    v.Field("options", options);
    v.Field("label", label);
    v.Field("progressBar", progressBar);
}

std::string MakeupUI::LabelFor(MakeupType type) {
    const char* name = type == MakeupType::Eyeshadow ? "Eyeshadow" : "Lipstick";
    return LocalizeOr("Makeup.PutOn", "Put on ") + LocalizeOr(std::string("Makeup.Type.") + name, name);
}

void MakeupUI::Activate(PlayerBuilder& builder) {
    const IStaticDataService* data = AllServices::Container().Single<IStaticDataService>();
    const OutfitsStorage* outfits = data ? data->ForOutfitsStorage() : nullptr;
    const GameSceneControl* scene = GameSceneControl::Instance();
    // A missing service, outfit storage or scene ends in a null outfit. The panel is still
    // activated then, so its bar and its completion keep working while the option buttons are
    // hidden.
    const EntityOutfitSet* outfit = outfits && scene ? outfits->GetEntitySet(scene->LevelMeta().goalOutfit) : nullptr;
    if (!outfit) spdlog::warn("MakeupUI: no goal outfit for this level; the panel offers no variants");
    Activate(builder.Morph(), outfit);
}

void MakeupUI::Activate(IMakeupMorph* morph, const EntityOutfitSet* outfit) {
    AllServices& services = AllServices::Container();
    _moneyService = services.Single<IMoneyService>();
    _soundsService = services.Single<ISoundsService>();
    if (const IStaticDataService* data = services.Single<IStaticDataService>()) {
        // Without settings the price keeps its earlier value, which is DefaultBuyPrice at first.
        if (const MetaSettings* meta = data->ForGameplaySettings()) _buyPrice = meta->makeupBuyPrice;
    }
    _morph = morph;
    // Old handlers go before new ones are added; otherwise a second activation would leave two on
    // each button and one click would run Choose twice.
    _subscriptions.Clear();
    if (morph) {
        Ref<MakeupUI> self(this);
        _subscriptions += morph->OnRatioUpdate.Subscribe([self](float ratio) {
            if (!self) return;
            if (ProgressBar* bar = self->progressBar.Get()) bar->UpdateBar(ratio, BarSeconds, 0.f);
        });
        _subscriptions += morph->OnComplete.Subscribe([self] {
            if (self) self->OnComplete();
        });
    }
    if (Text* text = label.Get()) text->SetText(LabelFor(outfit ? outfit->makeupType : MakeupType::Lipstick));
    if (ProgressBar* bar = progressBar.Get()) bar->Initialize(0.f);

    _selectedIndex = 0;
    const bool canShowAd = RewardedOffer::CanShow(RewardPlacement);
    for (size_t i = 0; i < options.size(); ++i) {
        MakeupOptionBtn* option = options[i].Get();
        if (!option) continue;
        // A button needs both a variant and a buy state at its index. With two variants, buttons 0
        // and 1 show and button 2 is hidden; a fourth button stays hidden even for a longer
        // outfit, as there are three buy states.
        const bool hasVariant = outfit && i < outfit->makeupVariants.size() && i < _makeupBuyState.size();
        option->gameObject().SetActive(hasVariant);
        if (!hasVariant) continue;
        option->Initialize(outfit->makeupVariants[i], _makeupBuyState[i], _buyPrice, _moneyService);
        // The free variant counts as obtained from the start, so switching back to it goes through
        // the AlreadySelected branch of Choose.
        if (_makeupBuyState[i] == BuyState::Free) option->Selected();
        if (_makeupBuyState[i] == BuyState::Reward && !canShowAd) option->SetInteractable(false);
        option->ToggleSelect(static_cast<int>(i) == _selectedIndex);
        if (Button* button = option->button.Get()) {
            const int index = static_cast<int>(i);
            _subscriptions += button->onClick.Subscribe([this, index] { Choose(index); });
        }
    }
    // The first variant goes straight to the morph: Choose would return at once, since index 0 is
    // already the selected one.
    if (outfit && !outfit->makeupVariants.empty() && _morph) _morph->ChangeMakeup(outfit->makeupVariants[0]);
}

void MakeupUI::Choose(int index) {
    if (index == _selectedIndex || index < 0 || static_cast<size_t>(index) >= options.size()) return;
    MakeupOptionBtn* option = options[static_cast<size_t>(index)].Get();
    // This comes before the haptic and the sound, so a disabled option gives no feedback.
    if (!option || !option->Interactable()) return;
    Haptics::Selection();
    if (_soundsService) _soundsService->PlaySound(SoundID::Click, 1.f);
    // This must stay ahead of the switch: State still says Buy or Reward after the variant has
    // been obtained, so the player would be charged or shown an ad again.
    if (option->AlreadySelected()) {
        Apply(index);
        return;
    }
    switch (option->State()) {
        case BuyState::Reward: {
            // Selected only when the ad has been watched to its end: an ad that fails calls
            // nothing, the previous variant stays on, and this button can be tried again.
            Ref<MakeupUI> self(this);
            RewardedOffer::Show(RewardPlacement, [self, index] {
                if (self) self->Apply(index);
            });
            return;
        }
        case BuyState::Buy:
            // The balance may have dropped since the button was set up, so it is read again; if it
            // is too low, the button is disabled and the previous variant stays on.
            if (!_moneyService || !_moneyService->EnoughMoney(_buyPrice)) {
                option->SetInteractable(false);
                return;
            }
            _moneyService->Use(_buyPrice);
            Apply(index);
            return;
        case BuyState::Free: Apply(index); return;
    }
}

// Shared last step for free, paid and ad variants. Every outline is set by comparing indexes, so
// the old one goes out as the new one lights up.
void MakeupUI::Apply(int index) {
    if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
    _selectedIndex = index;
    for (size_t i = 0; i < options.size(); ++i) {
        if (MakeupOptionBtn* option = options[i].Get()) option->ToggleSelect(static_cast<int>(i) == index);
    }
    MakeupOptionBtn* option = options[static_cast<size_t>(index)].Get();
    if (!option) return;
    option->Selected();
    if (_morph) _morph->ChangeMakeup(option->Preset());
}

void MakeupUI::OnComplete() {
    _subscriptions.Clear();
    gameObject().SetActive(false);
    // Raised last, so listeners find the panel already hidden and its subscriptions dropped.
    OnDeactivate.Raise();
}

void MakeupUI::OnDestroy() { _subscriptions.Clear(); }

}  // namespace game::ui
