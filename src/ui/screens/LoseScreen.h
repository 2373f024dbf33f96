// LoseScreen: the "Lose" screen after a failed level. Its payload is a LoseCause: a lost rating
// explains the loss with the level hint's texts and offers a second chance, a death says what
// killed her (the only deadly obstacle is the bomb) and offers a revive. Both offers need a
// rewarded ad: their buttons are live only while one can be shown, and not while one is playing.
// An ad that ends without its reward (closed early, failed) leaves the offer where it was.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimatedScreen.h"

namespace game::ui {

class LoseScreen : public AnimatedScreen {
public:
    static constexpr const char* ChanceAdKey = "lose_chance_got";
    static constexpr const char* ReviveAdKey = "revive_chance";

    // Raised when the second-chance ad has completed, before the hide animation.
    engine::Event<> OnGotChance;
    // Raised when the revive ad has completed, before the hide animation.
    engine::Event<> OnRevive;
    // The player asked to play the level again; the screen flow relays it to the game loop.
    engine::Event<> OnRetry;

    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Button> getChanceBtn;
    engine::Ref<engine::GameObject> chancePanel;
    engine::Ref<engine::Button> reviveBtn;
    std::vector<engine::Ref<engine::Text>> loseDescriptions;
    engine::Ref<engine::Text> optionBtnText;
    // Shown only after a death, so the screen says why the run ended; the text is authored.
    engine::Ref<engine::Text> dieDescription;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ScreenKeys::LoseScreen; }

    // The cause the screen was last given (Rating until a payload says otherwise).
    LoseCause cause() const { return _cause; }
    bool IsAdPending() const { return _adPending; }

    // Keeps the offers live exactly while a rewarded ad can be shown.
    void Update() override;

protected:
    // A LoseCause sets the panels and texts; any other payload is logged and read as Rating.
    void OnDataSet(const ViewPayload& payload) override;
    void InitializeButtons() override;
    // Enter: revive or the chance when offered, else retry.
    bool OnConfirmKey() override;
    void DeinitializeButtons() override;

private:
    void Retry();
    void GetChance();
    void ReviveClick();
    // Asks the SDK for the rewarded ad `key`; when it completes, raises `event` and hides.
    void RewardedThen(const char* key, engine::Event<>& event);
    void RefreshOffers();

    LoseCause _cause = LoseCause::Rating;
    bool _adPending = false;
    engine::Subscriptions _buttons;
};

}  // namespace game::ui
