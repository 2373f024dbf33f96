// InGameScreen: the "Ingame" screen while a level runs: level number, balance, retry button, the
// goal card in the corner and, on regular two-road levels, the finish rating display (started by
// the game's finish event). It also floats "+N" over the heroine for every pickup and reward.
// The screen flow shows it at the level start (or a revive) and ends it at win or lose.
#pragma once

#include <memory>
#include <string>

#include "core/data/LevelsStorage.h"
#include "platform/math/Math.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimatedScreen.h"
#include "ui/screens/MakeupUI.h"
#include "ui/screens/PetInGameUI.h"
#include "ui/screens/RatingView.h"

namespace game {
class PlayerBase;
class RatingUI;
class UIEffects;
}  // namespace game

namespace game::ui {

class InGameScreen : public AnimatedScreen {
public:
    static constexpr float BalancePunch = 0.35f;
    static constexpr float BalancePunchDuration = 0.2f;
    // A floating label starts this far above the world point, in world units.
    static constexpr float MoneyRaise = 1.f;
    // How far a floating label rises, in canvas units.
    static constexpr float MoneyFloat = 100.f;
    static constexpr const char* FallbackRivalName = "RIVAL";
    // The rating display (or the pet display) has finished: the game loop decides the level.
    engine::Event<> OnRatingFinishDisplay;
    // The player asked to play the level again; the screen flow relays it to the game loop.
    engine::Event<> OnRetry;
    // The developer button: win the level now.
    engine::Event<> OnDeveloperWin;
    // The player asked to pause (the pause button, or Esc / Back); the game loop pauses.
    engine::Event<> OnPause;

    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Text> moneyCounter;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<UIEffects> uiEffects;
    engine::Ref<engine::Button> cheatBtn;     // developer button: wins the level
    engine::Ref<engine::Button> pauseBtn;     // unset: pausing by key and focus loss only
    engine::TemplateRef goalTemplate;         // empty: no goal card
    engine::TemplateRef ratingTemplate;       // empty: no rating display
    engine::TemplateRef makeupTemplate;       // empty: a mirror is painted without the panel
    engine::TemplateRef petProgressTemplate;  // pet levels' score panel; empty: decided at once

    InGameScreen();
    ~InGameScreen() override;

    void Fields(engine::FieldVisitor& v) override;
    std::string ScreenKey() const override { return ModuleScreenKey::Ingame; }

    // The level and runner the screen shows; unset, the scene's (GameSceneControl) at Start, or
    // a regular double-track level with no runner when there is no scene.
    void SetLevel(const LevelMetaData& levelMeta, PlayerBase* player);

    // Floats "+amount" from `worldPoint` (one pooled label per call).
    void SpawnMoneyReward(float amount, const engine::Vector3& worldPoint);

    void Start() override;
    void OnDestroy() override;
    bool OnBackKey() override;

    RatingUI* Rating() const { return _rating.get(); }
    RatingView* ratingView() const { return _ratingView.Get(); }
    engine::GameObject* goalCard() const { return _goal.Get(); }
    PetInGameUI* petProgress() const { return _petUI.Get(); }
    // The makeup panel while the heroine is at a mirror, else null.
    MakeupUI* makeupUI() const { return _makeupUI.Get(); }

protected:
    void OnDataSet(const ViewPayload&) override {}
    void InitializeButtons() override;
    void DeinitializeButtons() override;

private:
    void RefreshBalance(float money, bool punch);
    void SpawnOverlays();
    void SpawnRating();
    void SpawnPetProgress();
    void OnGameFinish();
    void OnMakeup();
    void OnMakeupFinished();
    void ShowOtherPanels(bool on);
    void Retry();
    void EffectFromPlayer(float amount);

    LevelMetaData _levelMeta;
    bool _levelSet = false;
    engine::Ref<PlayerBase> _player;
    engine::Ref<engine::GameObject> _goal;
    engine::Ref<RatingView> _ratingView;
    engine::Ref<PetInGameUI> _petUI;
    engine::Ref<MakeupUI> _makeupUI;
    engine::Subscription _makeupClosed;
    std::unique_ptr<RatingUI> _rating;
    engine::Subscriptions _subscriptions;
    engine::Subscriptions _buttons;
};

}  // namespace game::ui
