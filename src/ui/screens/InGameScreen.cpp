// InGameScreen: labels, balance, overlays, the rating display on the finish and the floating
// money (see InGameScreen.h).
#include "ui/screens/InGameScreen.h"

#include <spdlog/spdlog.h>

#include "appearance/rating/RatingSystem.h"
#include "appearance/rating/RatingUI.h"
#include "core/events/EventBus.h"
#include "core/sound/SoundsService.h"
#include "core/utils/AnimateHelper.h"
#include "core/utils/FloatToUiExtension.h"
#include "meta/MoneyService.h"
#include "platform/devtools/DevPanel.h"
#include "platform/haptics/Haptics.h"
#include "platform/text/StringTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "runner/rival/NamesGenerator.h"
#include "toolkit/SDKService.h"
#include "ui/components/TransformPositionExtensions.h"
#include "ui/components/UIEffects.h"
#include "ui/screens/GoalUI.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MakeupUI.h"
#include "ui/screens/RatingView.h"

namespace game::ui {

namespace {

// The goal card is optional: a template without GoalUI (or no template) is simply left alone.
// The card describes the screen's own level (the scene's, unless a test set another).
void GoalInitialize(engine::GameObject* goal, const LevelMetaData& levelMeta) {
    if (!goal) return;
    if (auto* card = goal->GetComponent<GoalUI>()) {
        // The level goes in before Initialize, because a card without one would ask the scene. The
        // `false` means the card is in a level, so it then slides to the corner.
        card->SetLevel(levelMeta);
        card->Initialize(false);
    }
}
void GoalPlaceForRating(engine::GameObject* goal, const engine::Vector3& point) {
    if (!goal) return;
    if (auto* card = goal->GetComponent<GoalUI>()) card->PositionateForRating(point);
}

}  // namespace

// The constructor and destructor are defined here because RatingUI is a complete type in this
// file, which the owning pointer _rating needs in order to delete it.
InGameScreen::InGameScreen() = default;
InGameScreen::~InGameScreen() = default;

void InGameScreen::Fields(engine::FieldVisitor& v) {
    AnimatedScreen::Fields(v);
    v.Field("retryBtn", retryBtn);
    v.Field("moneyCounter", moneyCounter);
    v.Field("levelLabel", levelLabel);
    v.Field("uiEffects", uiEffects);
    v.Field("cheatBtn", cheatBtn);
    v.Field("pauseBtn", pauseBtn);
    v.Field("goalTemplate", goalTemplate);
    v.Field("ratingTemplate", ratingTemplate);
    v.Field("makeupTemplate", makeupTemplate);
    v.Field("petProgressTemplate", petProgressTemplate);
}

// Has to be called before Start to take effect, since Start fills in the scene's level and player
// only when none was set. A null player is allowed: the screen then shows no floating money and no
// makeup panel.
void InGameScreen::SetLevel(const LevelMetaData& levelMeta, PlayerBase* player) {
    _levelMeta = levelMeta;
    _player = player;
    _levelSet = true;
}

void InGameScreen::Start() {
    // This comes first because the level label, the choice of overlays and the player's events
    // below all read what it sets. Without a scene the screen works with a default level and no
    // player.
    if (!_levelSet) {
        GameSceneControl* scene = GameSceneControl::Instance();
        SetLevel(scene ? scene->LevelMeta() : LevelMetaData{}, scene ? scene->Player() : nullptr);
    }
    if (UIEffects* effects = uiEffects.Get()) effects->Initialize(mainCanvas.Get());

    if (engine::Text* label = levelLabel.Get()) label->SetText(LevelLabelText());
    if (auto* money = AllServices::Container().Single<IMoneyService>()) {
        // The first balance appears without the punch, which is kept for real changes during the
        // level.
        RefreshBalance(money->Money(), false);
        _subscriptions += money->OnMoneyUpdate.Subscribe([this](float balance) { RefreshBalance(balance, true); });
    } else {
        spdlog::warn("InGameScreen: no money service; the balance is not shown");
    }

    // The overlays are made before OnFinish is subscribed, so the rating display or the pets'
    // panel is already there when the finish arrives.
    SpawnOverlays();

    _subscriptions += EventBus::OnFinish.Subscribe([this] { OnGameFinish(); });
    if (PlayerBase* player = _player.Get()) {
        _subscriptions += player->OnMoneyCollect.Subscribe([this](float amount) { EffectFromPlayer(amount); });
        if (PlayerBuilder* builder = player->Builder()) {
            _subscriptions += builder->OnCollectReward.Subscribe([this](float amount) { EffectFromPlayer(amount); });
            _subscriptions += builder->OnMakeup.Subscribe([this] { OnMakeup(); });
            _subscriptions += builder->OnFinishMakeup.Subscribe([this] { OnMakeupFinished(); });
        }
    }
}

void InGameScreen::OnDestroy() {
    // Event subscriptions go first, so that no event can reach the screen while its parts are
    // taken down. _makeupClosed is held apart from them because it also ends on its own each time
    // the makeup panel closes.
    _subscriptions.Clear();
    _makeupClosed.Reset();
    _buttons.Clear();
    // The timeline goes before the view it drives.
    _rating.reset();
    AnimatedScreen::OnDestroy();
}

void InGameScreen::SpawnOverlays() {
    // A pet runner level gets only the pets' score panel. Other levels that are not Regular get no
    // overlay, and a Regular level with a single track gets the goal card but no rating display.
    if (LevelMetaData::IsRunnerLevel(_levelMeta.levelType) && _levelMeta.IsPetLevel()) {
        SpawnPetProgress();
        return;
    }
    if (_levelMeta.levelType != LevelType::Regular) return;
    if (const engine::ObjectTemplate* goal = goalTemplate.Get()) {
        engine::InstantiateOptions options;
        options.parent = &transform();
        options.worldPositionStays = false;
        _goal = engine::Instantiate(*goal, options);
        GoalInitialize(_goal.Get(), _levelMeta);
    }
    if (_levelMeta.levelTrackType != LevelTrackType::Single) SpawnRating();
}

void InGameScreen::SpawnRating() {
    const engine::ObjectTemplate* tmpl = ratingTemplate.Get();
    // Without the template _rating stays null, and OnGameFinish then does nothing for this level.
    if (!tmpl) {
        spdlog::error(
            "InGameScreen '{}': field 'ratingTemplate': expected a rating display template; "
            "the level finishes without one",
            name());
        return;
    }
    engine::InstantiateOptions options;
    options.parent = &transform();
    options.worldPositionStays = false;
    engine::GameObject* display = engine::Instantiate(*tmpl, options);
    RatingView* view = display ? display->GetComponent<RatingView>() : nullptr;
    if (!view) {
        spdlog::error("InGameScreen: '{}' has no RatingView on its root", ratingTemplate.path);
        // A display without a RatingView could not be driven, so the object just made is removed
        // instead of staying on the screen.
        if (display) engine::Destroy(display);
        return;
    }
    _ratingView = view;
    _rating = std::make_unique<RatingUI>(view, AllServices::Container().Single<ISoundsService>());
    std::string rival = NamesGenerator::RandomName();
    // The rival always gets some name: a random one, or the text under "Rating.Rival" when the
    // generator returns an empty string, with FallbackRivalName passed along as the default.
    _rating->Prepare(rival.empty() ? engine::LocalizeOr("Rating.Rival", FallbackRivalName) : rival);
    // The screen passes the display's end on as its own event, so listeners need not know whether
    // a rating or a pets' panel was shown; SpawnPetProgress forwards to the same event.
    _subscriptions += _rating->OnFinishDisplay.Subscribe([this] { OnRatingFinishDisplay.Raise(); });
    // The goal card is looked up when the event comes, not when subscribing, so a card that is
    // missing or destroyed by then is simply skipped.
    _subscriptions +=
        _rating->OnDisplayRating.Subscribe([this](engine::Vector3 point) { GoalPlaceForRating(_goal.Get(), point); });
}

void InGameScreen::SpawnPetProgress() {
    const engine::ObjectTemplate* tmpl = petProgressTemplate.Get();
    if (!tmpl) {
        spdlog::error(
            "InGameScreen '{}': field 'petProgressTemplate': expected the pets' score panel template; "
            "the pet level is decided at the finish without it",
            name());
        return;
    }
    engine::InstantiateOptions options;
    options.parent = &transform();
    options.worldPositionStays = false;
    engine::GameObject* panel = engine::Instantiate(*tmpl, options);
    PetInGameUI* ui = panel ? panel->GetComponent<PetInGameUI>() : nullptr;
    // On failure _petUI stays unset, which is how OnGameFinish knows it must end the display
    // itself.
    if (!ui) {
        spdlog::error("InGameScreen: '{}' has no PetInGameUI on its root", petProgressTemplate.path);
        if (panel) engine::Destroy(panel);
        return;
    }
    _petUI = ui;
    _subscriptions += ui->OnFinishProgressDisplay.Subscribe([this] { OnRatingFinishDisplay.Raise(); });
}

void InGameScreen::OnGameFinish() {
    // Without a panel nobody would report the end of the display, so the event is raised straight
    // away and the level can go on.
    if (LevelMetaData::IsRunnerLevel(_levelMeta.levelType) && _levelMeta.IsPetLevel()) {
        // The pets' panel counts the score up and then ends the display itself.
        if (!_petUI) OnRatingFinishDisplay.Raise();
        return;
    }
    if (!_rating) return;
    if (auto* ratingSystem = AllServices::Container().Single<IRatingSystem>()) {
        _rating->DisplayRating(*ratingSystem);
    } else {
        spdlog::warn("InGameScreen: no rating system; the display shows no criteria");
        // The display is run even without ratings, because its end is what raises
        // OnRatingFinishDisplay; skipping it would leave listeners waiting.
        _rating->DisplayRating({}, EntityRating{}, EntityRating{});
    }
}

void InGameScreen::OnMakeup() {
    // The goal card and the retry button are hidden before the panel is tried. If an early return
    // below follows, _makeupUI is unset and OnMakeupFinished brings them back.
    ShowOtherPanels(false);
    const engine::ObjectTemplate* tmpl = makeupTemplate.Get();
    PlayerBase* player = _player.Get();
    PlayerBuilder* builder = player ? player->Builder() : nullptr;
    if (!tmpl || !builder) {
        if (!tmpl) spdlog::warn("InGameScreen: no makeupTemplate; the mirror is painted without the panel");
        return;
    }
    engine::InstantiateOptions options;
    options.parent = &transform();
    options.worldPositionStays = false;
    engine::GameObject* overlay = engine::Instantiate(*tmpl, options);
    MakeupUI* panel = overlay ? overlay->GetComponent<MakeupUI>() : nullptr;
    if (!panel) {
        spdlog::error("InGameScreen: '{}' has no MakeupUI on its root", makeupTemplate.path);
        if (overlay) engine::Destroy(overlay);
        return;
    }
    // First child: the panel draws under the screen's own top bar and effects.
    overlay->transform().SetSiblingIndex(0);
    _makeupUI = panel;
    // Subscribed before Activate, so a close that comes during activation is not missed. The
    // handler restores the other panels, destroys the overlay and clears _makeupUI, leaving the
    // screen ready for the next mirror.
    _makeupClosed = panel->OnDeactivate.Subscribe([this] {
        _makeupClosed.Reset();
        ShowOtherPanels(true);
        if (MakeupUI* done = _makeupUI.Get()) engine::Destroy(&done->gameObject());
        _makeupUI = nullptr;
    });
    panel->Activate(*builder);
}

void InGameScreen::OnMakeupFinished() {
    // Without a panel nothing else brings the goal card and the retry button back.
    if (!_makeupUI) ShowOtherPanels(true);
}

void InGameScreen::ShowOtherPanels(bool on) {
    if (engine::GameObject* goal = _goal.Get()) goal->SetActive(on);
    if (engine::Button* retry = retryBtn.Get()) retry->gameObject().SetActive(on);
}

void InGameScreen::InitializeButtons() {
    if (engine::Button* retry = retryBtn.Get()) _buttons += retry->onClick.Subscribe([this] { Retry(); });
    if (engine::Button* pause = pauseBtn.Get()) {
        // The tap plays the click effect before the pause is raised; the Back key raises the same
        // event without it.
        _buttons += pause->onClick.Subscribe([this] {
            PlayClickEffect();
            OnPause.Raise();
        });
    }
    if (engine::Button* cheat = cheatBtn.Get()) {
        // A release build has no developer tools, so its players never see the win button.
        if (!engine::DevPanel::Available()) cheat->gameObject().SetActive(false);
        _buttons += cheat->onClick.Subscribe([this] { OnDeveloperWin.Raise(); });
    }
}

void InGameScreen::DeinitializeButtons() { _buttons.Clear(); }

bool InGameScreen::OnBackKey() {
    // Returning true reports the key as handled, so Back pauses the level instead of closing this
    // screen.
    OnPause.Raise();
    return true;
}

void InGameScreen::Retry() {
    engine::Haptics::Selection();
    // The ad is requested before the retry is raised, and OnRetry follows as soon as the call
    // returns. Without the service the retry goes ahead with no ad.
    if (auto* sdk = AllServices::Container().Single<ISDKService>()) sdk->ShowInterstitial(PlacementID::ReturnToMenu);
    OnRetry.Raise();
}

void InGameScreen::RefreshBalance(float money, bool punch) {
    engine::Text* counter = moneyCounter.Get();
    if (!counter) return;
    counter->SetText(ToUiFormat(money));
    if (punch) AnimateHelper::PunchScale(counter->transform(), BalancePunchDuration, BalancePunch);
}

void InGameScreen::EffectFromPlayer(float amount) {
    PlayerBase* player = _player.Get();
    if (!player) return;
    PlayerBuilder* builder = player->Builder();
    // The money rises from the builder's effect point, or from the player's own position when
    // there is no builder.
    SpawnMoneyReward(amount, builder ? builder->FXPoint() : player->transform().position());
}

void InGameScreen::SpawnMoneyReward(float amount, const engine::Vector3& worldPoint) {
    UIEffects* effects = uiEffects.Get();
    if (!effects) return;
    // Items are reused: one is taken from the pool if it has any under this key, and a new one is
    // made from the template only when it has none. Either way the text and position are set again
    // below.
    UIEffectItem* item = effects->pool().Take(UIEffects::MoneyKey);
    if (!item) {
        const engine::ObjectTemplate* tmpl = effects->itemTemplate.Get();
        if (!tmpl) {
            spdlog::error("UIEffects '{}': field 'itemTemplate': expected a floating money template", effects->name());
            return;
        }
        engine::InstantiateOptions options;
        options.parent = &effects->transform();
        options.worldPositionStays = false;
        item = KeyedPool<UIEffectItem>::Create(*tmpl, options);
        if (!item) {
            spdlog::error("UIEffects: '{}' has no UIEffectItem on its root", effects->itemTemplate.path);
            return;
        }
    }
    // The amount is printed as it is, without the shortening formatter of the balance: 2.5 gives
    // "+2.5".
    if (engine::Text* text = item->moneyText.Get()) text->SetText(fmt::format("+{}", amount));
    engine::RectTransform* rect = item->rectTransform.Get();
    // Without a camera or canvas the world point cannot be converted, so the item floats from
    // wherever it already is.
    if (rect && effects->camera() && effects->canvas()) {
        // MoneyRaise is added in world space, before the conversion, so the gap above the player
        // on the screen shrinks with distance from a perspective camera.
        const engine::Vector3 ui = TransformPositionExtensions::WorldToUiPosition(
            *effects->camera(), *effects->canvas(), worldPoint + engine::Vector3(0.f, MoneyRaise, 0.f));
        rect->anchoredPosition = {ui.x, ui.y};
    }
    // The fade ends after this function has returned, so the callback holds references. If the
    // effects object has gone by then, its pool has gone too and nothing is returned.
    engine::Ref<UIEffects> owner(effects);
    engine::Ref<UIEffectItem> floating(item);
    UIEffects::MoveToFade(*item, MoneyFloat, [owner, floating] {
        if (UIEffects* pool = owner.Get()) pool->pool().Return(UIEffects::MoneyKey, floating.Get());
    });
}

}  // namespace game::ui
