/*
 * Runs one level as a small state machine over _gameState. Enter takes the level's objects from
 * the scene, subscribes to the screens and the heroine, and opens the first screen; StartGame
 * moves Initial to InGame, and death, the finish and the rating lead on to Lose or Win. Results go
 * out at once on the EventBus, while the win and lose screens follow through delayed tweens on
 * unscaled time. Exit undoes all of this, because the same state object is entered again for the
 * next level.
 */
#include "flow/states/GameLoopState.h"

#include <spdlog/spdlog.h>

#include "core/events/EventBus.h"
#include "meta/MoneyService.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/World.h"
#include "platform/tween/Tweens.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/OpponentBase.h"
#include "runner/road/Finish.h"

namespace game {

// Without a GameSceneControl the references are cleared, so nothing from the level before is
// carried over. The handlers below check them for null before use.
void GameLoopState::Enter() {
    _gameState = GameLoopStateType::Initial;
    GameSceneControl* scene = GameSceneControl::Instance();
    if (scene) {
        _levelMeta = scene->LevelMeta();
        _player = scene->Player();
        _currentLevel = scene->CurrentLevel();
        _opponent = scene->Opponent();
    } else {
        _levelMeta = {};
        _player = nullptr;
        _currentLevel = nullptr;
        _opponent = nullptr;
    }
    // Comes before Launch, which opens screens that raise these events and, on a home level,
    // starts the game straight away.
    Subscribe();
    spdlog::info("GameLoopState: level {} (position {}) running", _levelLoadService->LevelLoopIndex(),
                 _levelLoadService->LevelIndex());
    Launch();
}

// The handlers capture this and stay connected until Exit clears _subscriptions. A second Enter
// without that Exit would handle each event twice.
void GameLoopState::Subscribe() {
    IUISpawnerService& ui = *_uiSpawner;
    _subscriptions += ui.StartGameTriggered.Subscribe([this] { StartGame(); });
    _subscriptions += ui.OnRatingFinished.Subscribe([this] { OnRatingFinished(); });
    _subscriptions += ui.OnLoseGotChance.Subscribe([this] { Win(); });
    _subscriptions += ui.OnLoseRevive.Subscribe([this] { OnRevive(); });
    _subscriptions += ui.OnFinishDialog.Subscribe([this] { OnFinishDialog(); });
    _subscriptions += ui.OnContinueReady.Subscribe([this] { AfterScreenEvent([this] { OnContinue(); }); });
    // The fail is reported before the restart, while the lost level is still the current one.
    _subscriptions += ui.OnRetryPressed.Subscribe([this] {
        AfterScreenEvent([this] {
            ReportPendingFail();
            _levelLoadService->Restart();
        });
    });
    _subscriptions += ui.OnHomeDone.Subscribe([this] {
        AfterScreenEvent([this] {
            // Leaving the house is a return to the runway's menu.
            _sdkService->ShowInterstitial(PlacementID::ReturnToMenu);
            _levelLoadService->NextLevel(true);
        });
    });
    _subscriptions += ui.OnHomePressed.Subscribe(
        [this] { AfterScreenEvent([this] { _levelLoadService->GoToScene(LevelType::HomeBuild); }); });
    _subscriptions += ui.OnDeveloperWin.Subscribe([] { EventBus::TriggerWin.Raise(); });
    _subscriptions += ui.OnPauseRequested.Subscribe([this] {
        if (CanPause()) _pause.Pause(RunPause::Reason::Player);
    });
    _subscriptions += ui.OnResumePressed.Subscribe([this] { _pause.Resume(); });
    _subscriptions += ui.OnPauseMenuPressed.Subscribe([this] { BackToMenuFromPause(); });
    _subscriptions += ui.OnRewardGot.Subscribe([this] { _levelLoadService->ForceNextLevel(LevelType::HomeBuild); });
    _subscriptions += ui.OnMoneyPanelHide.Subscribe([this] { OnMoneyPanelHidden(); });
    if (PlayerBase* player = _player.Get()) {
        _subscriptions +=
            player->OnMoveStateChanged.Subscribe([](bool activated) { EventBus::OnPlayerMoveChange.Raise(activated); });
        _subscriptions += player->OnDie.Subscribe([this] { OnPlayerDied(); });
        _subscriptions += player->OnFinish.Subscribe([this] { OnPlayerFinished(); });
        _subscriptions += player->OnWinPlace.Subscribe([this] { OnWinPlace(); });
        _subscriptions += player->OnBonusRoad.Subscribe([this](float distance) { OnBonusRoad(distance); });
    }
    if (GameSceneControl* scene = GameSceneControl::Instance()) {
        _subscriptions += scene->OnAppQuit.Subscribe([this] { Save(); });
        _subscriptions += scene->OnAppFocus.Subscribe([this](bool hasFocus) {
            if (hasFocus) return;  // the player resumes from the overlay, not the window manager
            Save();
            if (CanPause()) _pause.Pause(RunPause::Reason::FocusLost);
        });
    }
    if (IsHomeLevel()) {
        engine::World* world = engine::World::CurrentOrNull();
        if (auto* house = world ? world->FindObjectOfType<homebuild::RoomsHolder>() : nullptr) {
            _subscriptions += house->OnUpgradeOffer.Subscribe(
                [this](const ItemUpgradeData& data) { _uiSpawner->ShowHomeItemUpgradeScreen(data); });
        }
    }
    // OnDeveloperWin above arrives here by way of the bus. A triggered loss counts only while
    // InGame, so one raised at the menu or after the finish is ignored, while a win is refused
    // only when the level is already won.
    _subscriptions += EventBus::TriggerWin.Subscribe([this] { Win(); });
    _subscriptions += EventBus::TriggerLose.Subscribe([this] {
        if (_gameState == GameLoopStateType::InGame) OnPlayerDied();
    });
}

// A home level has no menu and starts at once. A runner level shows the guide first until
// guideShowed is set, also when there is no progress to ask, and the menu then follows from
// OnGuideHidden.
void GameLoopState::Launch() {
    SoundID music = SoundID::RunnerBGM;
    if (IsHomeLevel()) {
        music = SoundID::HomeBGM;
        StartGame();
    } else {
        PlayerProgress* progress = _progressService->Progress();
        if (progress && progress->metaData.guideShowed) {
            _uiSpawner->ShowMainMenuScreen();
        } else {
            _uiSpawner->ShowGuideScreen();
            _guideSubscription = _uiSpawner->OnGuideScreenHide.Subscribe([this] { OnGuideHidden(); });
        }
    }
    _soundsService->ChangeBGM(music, 0.05f);
}

void GameLoopState::OnGuideHidden() {
    _uiSpawner->ShowMainMenuScreen();
    if (PlayerProgress* progress = _progressService->Progress()) progress->metaData.guideShowed = true;
}

// Only the first call after Enter gets past the check, so a repeated start event neither raises
// OnGameStart again nor reports the level start twice. Home levels return before the SDK report.
void GameLoopState::StartGame() {
    if (_gameState != GameLoopStateType::Initial) return;
    _gameState = GameLoopStateType::InGame;
    EventBus::OnGameStart.Raise();
    if (IsHomeLevel()) {
        _uiSpawner->ShowHomeBuildScreen();
        return;
    }
    _uiSpawner->ShowInGameScreen();
    _sdkService->SendLevelStart(_levelLoadService->LevelLoopIndex(), _levelLoadService->LevelCycleIndex(),
                                _levelLoadService->LevelIndex(), _levelMeta.levelType);
}

void GameLoopState::OnPlayerDied() {
    Lose(LoseCause::Die);
    EventBus::OnPlayerMoveChange.Raise(false);
}

// Reached from a death or a failed rating. The check keeps a repeated death from queuing a second
// screen and sound. Only the screen waits for the delay; the sound and OnLose come at once, and
// the SDK report is left pending.
void GameLoopState::Lose(LoseCause cause) {
    if (_gameState == GameLoopStateType::Lose) return;
    _gameState = GameLoopStateType::Lose;
    IUISpawnerService* ui = _uiSpawner;
    engine::Tweens::DelayedCall(
        TriggerLoseDelay, [ui, cause] { ui->OnLose(cause); }, /*unscaled=*/true);
    _soundsService->PlaySound(SoundID::Lose, 1.f);
    _failReportPending = true;
    EventBus::OnLose.Raise();
}

// The rating runs at once, 2 seconds before OnFinish is raised. A free choice level then wins
// without asking for the result, so its win screen is queued for 2 + 2 = 4 seconds after the
// finish; other levels wait for OnRatingFinished.
void GameLoopState::OnPlayerFinished() {
    _gameState = GameLoopStateType::Finish;
    _ratingSystem->Rate();
    const bool freeChoice = _levelMeta.IsFreeChoiceLevel();
    engine::Tweens::DelayedCall(
        FinishEventDelay,
        [this, freeChoice] {
            EventBus::OnFinish.Raise();
            if (freeChoice) Win();
        },
        /*unscaled=*/true);
}

void GameLoopState::OnRatingFinished() {
    if (_ratingSystem->PassWinCondition()) {
        Win();
    } else {
        Lose(LoseCause::Rating);
    }
}

// A win is accepted from Lose as well, which is how the second chance on the lose screen works.
// Only a repeated win is turned away, so the completed level is reported once.
void GameLoopState::Win() {
    if (_gameState == GameLoopStateType::Win) return;
    _gameState = GameLoopStateType::Win;
    IUISpawnerService* ui = _uiSpawner;
    engine::Tweens::DelayedCall(
        TriggerWinDelay, [ui] { ui->OnWin(); }, /*unscaled=*/true);
    _failReportPending = false;  // a second chance wins the lost level
    _sdkService->SendLevelCompleted();
    EventBus::OnWin.Raise();
}

void GameLoopState::OnFinishDialog() {
    if (_levelMeta.IsRegularLevel()) EventBus::OnFinishDialog.Raise();
}

void GameLoopState::OnWinPlace() {
    GameSceneControl* scene = GameSceneControl::Instance();
    if (Finish* finish = scene ? scene->GetFinish() : nullptr) finish->PlayWinFX();
    _soundsService->PlaySound(SoundID::Win, 1.f);
    EventBus::OnWinPlace.Raise();
}

// The rival stops before anything moves and is reset only after the road and the finish have both
// shifted by the same distance, so its reset sees them in their new places.
void GameLoopState::OnBonusRoad(float distanceOnZ) {
    OpponentBase* rival = _opponent.Get();
    if (rival) rival->StopMove();
    if (LevelSetup* level = _currentLevel.Get()) level->ShiftRoad(distanceOnZ);
    GameSceneControl* scene = GameSceneControl::Instance();
    if (Finish* finish = scene ? scene->GetFinish() : nullptr) finish->Shift(distanceOnZ);
    if (rival) rival->ResetAfterBonusRoadShift();
}

// Going back to InGame lets the run be paused again and lets a later death pass the check in Lose.
// The heroine is revived before the listeners of OnRevive hear of it.
void GameLoopState::OnRevive() {
    if (PlayerBase* player = _player.Get()) player->Revive();
    _failReportPending = false;
    _gameState = GameLoopStateType::InGame;
    EventBus::OnRevive.Raise();
    _uiSpawner->OnRevive();
}

void GameLoopState::OnMoneyPanelHidden() {
    if (_rewardService->CanShowRewardScreen()) {
        _uiSpawner->ShowRewardScreen();
    } else {
        _uiSpawner->RelationshipDisplay();
    }
}

void GameLoopState::OnContinue() {
    _sdkService->ShowInterstitial(PlacementID::BetweenLevels);
    _levelLoadService->NextLevel(true);
}

// The queued action is a tween like the others, so leaving the level before it runs drops it in
// Exit.
void GameLoopState::AfterScreenEvent(std::function<void()> action) {
    engine::Tweens::DelayedCall(0.f, std::move(action), /*unscaled=*/true);
}

void GameLoopState::Save() { _saveLoadService->SaveProgress(); }

void GameLoopState::ReportPendingFail() {
    // Clearing the flag before sending means a retry, which reports here and then leaves the level
    // through Exit, sends one fail and not two.
    if (!_failReportPending) return;
    _failReportPending = false;
    _sdkService->SendLevelFailed();
}

bool GameLoopState::CanPause() const {
    if (IsHomeLevel()) return false;
    return _gameState == GameLoopStateType::InGame || _gameState == GameLoopStateType::Finish;
}

void GameLoopState::BackToMenuFromPause() {
    if (!_pause.paused()) return;
    // The clocks run again first, so the restart below is not itself left waiting.
    _pause.Resume();
    AfterScreenEvent([this] {
        ReportPendingFail();
        _levelLoadService->Restart();
    });
}

// A loss nobody turned around is reported first. The pause is lifted so that it does not carry
// over into the next level, and the handlers are disconnected before the tweens are killed.
void GameLoopState::Exit() {
    ReportPendingFail();
    _pause.Resume();
    _subscriptions.Clear();
    _guideSubscription.Reset();
    // Pending win and lose screens belong to the level being left.
    engine::Tweens::KillAll(/*complete=*/false);
    // Money promised with an effect (a house money spot) is the player's, effect or not.
    if (auto* money = AllServices::Container().Single<IMoneyService>()) money->PayPendingAdditions();
}

}  // namespace game
