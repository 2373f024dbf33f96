// MakeupUI: the makeup panel over the in-game screen while the heroine sits at a mirror. It
// asks the player to put on the goal outfit's makeup type, offers the outfit's three variants
// (free, bought with money, unlocked by a rewarded ad), passes the chosen one to her makeup
// morph and fills its bar as the face is painted. When the makeup is done it hides itself and
// raises OnDeactivate, and the in-game screen brings its other panels back.
//
// Choosing: a click on the selected variant does nothing. A variant to buy is paid for and put on
// at once. A variant behind an ad is selected only when the ad has been watched to its end, so an
// ad that fails leaves the previous variant on and the button can be tried again. A variant
// already obtained (the free one, or one paid for or watched earlier at this mirror) is put on
// again when chosen, as a player switching back to it expects.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "appearance/OutfitsStorage.h"
#include "core/data/GameEnums.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"

namespace engine {
class Text;
}

namespace game {
class IMakeupMorph;
class IMoneyService;
class ISoundsService;
class PlayerBuilder;
class ProgressBar;
}  // namespace game

namespace game::ui {

class MakeupOptionBtn;

class MakeupUI : public engine::Component {
public:
    static constexpr const char* RewardPlacement = "makeup_option_got";
    static constexpr float BarSeconds = 0.5f;
    static constexpr float DefaultBuyPrice = 500.f;

    engine::Event<> OnDeactivate;

    std::vector<engine::Ref<MakeupOptionBtn>> options;
    engine::Ref<engine::Text> label;
    engine::Ref<ProgressBar> progressBar;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // Takes the builder's makeup morph and the level's goal outfit (the scene's level).
    void Activate(PlayerBuilder& builder);
    // The same with the morph and outfit given (null outfit: no variants; null morph: nothing is
    // put on). The price is the meta settings' makeupBuyPrice.
    void Activate(IMakeupMorph* morph, const EntityOutfitSet* outfit);

    // "Put on " and the makeup type's name, in the player's language.
    static std::string LabelFor(MakeupType type);

    // A click on button `index`.
    void Choose(int index);

    int SelectedIndex() const { return _selectedIndex; }
    float BuyPrice() const { return _buyPrice; }

private:
    void Apply(int index);
    void OnComplete();

    int _selectedIndex = 0;
    float _buyPrice = DefaultBuyPrice;
    IMakeupMorph* _morph = nullptr;
    std::array<BuyState, 3> _makeupBuyState{BuyState::Free, BuyState::Buy, BuyState::Reward};
    IMoneyService* _moneyService = nullptr;
    ISoundsService* _soundsService = nullptr;
    engine::Subscriptions _subscriptions;
};

}  // namespace game::ui
