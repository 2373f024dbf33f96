// The game loop's flow and guards: start once, lose once, the free-choice win after the finish
// delay, no win screen after leaving, saving on focus loss and quit, the guide on a first run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "flow/states/GameLoopState.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "support/FakeLevelLoad.h"

namespace game {
namespace {

// One log shared by the fakes and the bus listeners. Tests read it through Count, which matches
// whole entries, so "sdk start 4 0 3" also checks each of the numbers.
struct Calls {
    std::vector<std::string> log;
    int Count(const std::string& what) const {
        int n = 0;
        for (const std::string& s : log) n += s == what;
        return n;
    }
};

// Logs the screens that the tests ask about and ignores the rest. The events that tests raise on
// it, such as StartGameTriggered, are inherited from the interface and play the part of the
// player's taps.
class FakeUi final : public IUISpawnerService {
public:
    explicit FakeUi(Calls& calls) : _c(calls) {}
    void OnWin() override { _c.log.push_back("ui:win"); }
    void OnLose(LoseCause cause) override {
        // Keeps the two losses apart in the log; a cause other than Die is written as a rating
        // loss.
        _c.log.push_back(cause == LoseCause::Die ? "ui:lose-die" : "ui:lose-rating");
    }
    void OnRevive() override { _c.log.push_back("ui:revive"); }
    void ShowMainMenuScreen() override { _c.log.push_back("ui:menu"); }
    void ShowInGameScreen() override { _c.log.push_back("ui:ingame"); }
    void ShowShopMenuScreen() override {}
    void ShowGuideScreen() override { _c.log.push_back("ui:guide"); }
    void ShowRewardScreen() override { _c.log.push_back("ui:reward"); }
    void ShowHomeBuildScreen() override { _c.log.push_back("ui:home"); }
    void ShowHomeItemUpgradeScreen(const ItemUpgradeData&) override {}
    void RelationshipDisplay() override { _c.log.push_back("ui:relationship"); }
    void HideRewardScreen() override {}
    void HideShopMenuScreen() override {}
    void HideGuideScreen() override {}

private:
    Calls& _c;
};

class FakeSaveLoad final : public ISaveLoadService {
public:
    explicit FakeSaveLoad(Calls& calls, IPersistentProgressService& progress) : _c(calls), _progress(progress) {}
    void SaveProgress() override {
        // Reads the flag at the moment of the save, so the entry shows whether the guide was
        // marked as shown before saving and not merely by the end of the test.
        _c.log.push_back(std::string("save guide=") + (_progress.Progress()->metaData.guideShowed ? "1" : "0"));
    }
    std::unique_ptr<PlayerProgress> LoadProgress() override { return nullptr; }

private:
    Calls& _c;
    IPersistentProgressService& _progress;
};

class FakeReward final : public IRewardService {
public:
    // Decides what hiding the money panel leads to; tests switch it between two raises.
    bool canShow = false;
    int RewardIndex() const override { return 0; }
    float RewardFill() const override { return 0.f; }
    void UpdateRewardState(int, float) override {}
    bool CanShowRewardScreen() const override { return canShow; }
    void NewItemGot() override {}
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}
};

// Logs ids by number, so the expected entries such as "bgm 6" depend on the order of SoundID and
// must follow if that order changes.
class FakeSounds final : public ISoundsService {
public:
    explicit FakeSounds(Calls& calls) : _c(calls) {}
    void PlaySound(SoundID id, float) override { _c.log.push_back("sound " + std::to_string(static_cast<int>(id))); }
    void PlayLoopSound(SoundID, float) override {}
    void StopLoopSound(SoundID) override {}
    void PlayBGM(float) override {}
    void ChangeBGM(SoundID id, float) override { _c.log.push_back("bgm " + std::to_string(static_cast<int>(id))); }

private:
    Calls& _c;
};

class FakeRating final : public IRatingSystem {
public:
    explicit FakeRating(Calls& calls) : _c(calls) {}
    // False by default, so a finished rating counts as a loss unless the test sets this first.
    bool pass = false;
    void Initialize(const RatedRunners&, const LevelMetaData&) override {}
    void ClearUp() override {}
    void Rate() override { _c.log.push_back("rate"); }
    bool PassWinCondition() override { return pass; }
    const std::vector<std::string>& Criterias() const override { return _none; }
    const EntityRating& PlayerRating() const override { return _rating; }
    const EntityRating& OpponentRating() const override { return _rating; }

private:
    Calls& _c;
    std::vector<std::string> _none;
    EntityRating _rating;
};

class FakeSdk final : public ISDKService {
public:
    explicit FakeSdk(Calls& calls) : _c(calls) {}
    // Logs the type and then calls the overload without it. A typed start thus leaves two entries,
    // and counting "sdk start" catches a start sent through either overload.
    void SendLevelStart(int loop, int cycle, int index, LevelType type) override {
        _c.log.push_back("sdk level type " + std::to_string(static_cast<int>(type)));
        SendLevelStart(loop, cycle, index);
    }
    void SendLevelStart(int loop, int cycle, int index) override {
        _c.log.push_back("sdk start " + std::to_string(loop) + " " + std::to_string(cycle) + " " +
                         std::to_string(index));
    }
    void SendLevelFailed() override { _c.log.push_back("sdk failed"); }
    void SendLevelCompleted() override { _c.log.push_back("sdk completed"); }
    void ShowInterstitial(PlacementID) override { _c.log.push_back("sdk interstitial"); }
    void ShowRewardAd(std::function<void()>, const std::string&) override {}
    bool CanShowReward() const override { return false; }

private:
    Calls& _c;
};

// Runs the real GameLoopState against fakes. A test calls Level() to build the scene and enter the
// state, raises events as the screens or the heroine would, and steps time with Seconds().
class GameLoopTest : public ::testing::Test {
protected:
    GameLoopTest() {
        // Time, the tween manager and the event bus are shared by the whole process, so leftovers
        // of an earlier test are cleared before anything is set up.
        engine::Time::Reset();
        engine::TweenManager::Main().KillAll();
        // Lets each frame of the loop advance the tweens; no delay passes unless a test runs
        // frames.
        loop.AddSystem(&tweens);
        // Loop 4 and index 3 differ from each other and from the cycle of 0, so swapped arguments
        // would change the logged "sdk start 4 0 3".
        levelLoad.loopIndex = 4;
        levelLoad.levelIndex = 3;
        progress.SetProgress(std::make_unique<PlayerProgress>());
        // The listeners write to calls through this. The events member is declared last and so is
        // destroyed first, while the log still exists.
        events += EventBus::OnGameStart.Subscribe([this] { calls.log.push_back("bus:start"); });
        events += EventBus::OnLose.Subscribe([this] { calls.log.push_back("bus:lose"); });
        events += EventBus::OnWin.Subscribe([this] { calls.log.push_back("bus:win"); });
        events += EventBus::OnFinish.Subscribe([this] { calls.log.push_back("bus:finish"); });
        events += EventBus::OnPlayerMoveChange.Subscribe(
            [this](bool on) { calls.log.push_back(on ? "bus:move-on" : "bus:move-off"); });
    }
    ~GameLoopTest() override {
        // Many tests have not left the level by now, while others already have, so Exit must also
        // cope with being called again.
        state.Exit();
        // Drops delays still pending, which could otherwise fire into a state that no longer
        // exists.
        engine::TweenManager::Main().KillAll();
        engine::Time::Reset();
    }

    // A scene for a level of the given kind, with a bare heroine whose events the test raises.
    void Level(LevelType type, LevelTrackType track, bool guideShowed = true) {
        // Must be set before Enter, which chooses between the guide and the menu by this flag.
        progress.Progress()->metaData.guideShowed = guideShowed;
        auto* control = world.CreateGameObject("GameSceneControl")->AddComponent<GameSceneControl>();
        engine::GameObject* heroine = world.CreateGameObject("Player");
        player = heroine->AddComponent<PlayerBase>();
        level.metaData.levelType = type;
        level.metaData.levelTrackType = track;
        // Enter takes no arguments, so the level's kind, its track type and the heroine have to be
        // in place before it runs.
        control->InitGameWorld(&level, nullptr, heroine, nullptr);
        state.Enter();
    }
    void Seconds(double s) {
        // Rounds to whole frames of 1/60 second: 0.9 gives 54 frames, and 0.02 gives 1.7, cut to a
        // single frame. Tests use 0.02 to mean "the next frame".
        for (int i = 0; i < static_cast<int>(s * 60.0 + 0.5); ++i) loop.RunFrame(1.0 / 60.0);
    }

    Calls calls;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::TweenSystem tweens;
    PersistentProgressService progress;
    FakeUi ui{calls};
    FakeSaveLoad saveLoad{calls, progress};
    fakes::FakeLevelLoad levelLoad;
    FakeReward reward;
    FakeSounds sounds{calls};
    FakeRating rating{calls};
    FakeSdk sdk{calls};
    // Holds plain pointers to the fakes. They are declared above it, so they are destroyed after
    // it.
    GameLoopState state{&saveLoad, &ui, &levelLoad, &reward, &sounds, &progress, &rating, &sdk};
    LevelBuilder level;
    // Owned by the world and null until Level() has run; each call to Level() replaces it.
    PlayerBase* player = nullptr;
    engine::Subscriptions events;
};

TEST_F(GameLoopTest, StartsOnceFromTheMenuAndReportsTheLevel) {
    Level(LevelType::Regular, LevelTrackType::Double);
    EXPECT_EQ(calls.Count("ui:menu"), 1);
    EXPECT_EQ(calls.Count("bgm 6"), 1);  // RunnerBGM
    ui.StartGameTriggered.Raise();
    // The second raise stands for a double tap; each of the counts below would be 2 without the
    // guard.
    ui.StartGameTriggered.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::InGame);
    EXPECT_EQ(calls.Count("bus:start"), 1);
    EXPECT_EQ(calls.Count("ui:ingame"), 1);
    EXPECT_EQ(calls.Count("sdk start 4 0 3"), 1);
    EXPECT_EQ(calls.Count("sdk level type 0"), 1);  // Regular
}

TEST_F(GameLoopTest, TheLevelStartCarriesTheLevelsOwnType) {
    Level(LevelType::PetGrow, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    EXPECT_EQ(calls.Count("sdk level type 1"), 1);  // PetGrow, not Regular
}

TEST_F(GameLoopTest, AFirstRunShowsTheGuideAndFocusLossSavesItsFlag) {
    Level(LevelType::Regular, LevelTrackType::Double, /*guideShowed=*/false);
    EXPECT_EQ(calls.Count("ui:guide"), 1);
    EXPECT_EQ(calls.Count("ui:menu"), 0);
    ui.OnGuideScreenHide.Raise();
    EXPECT_EQ(calls.Count("ui:menu"), 1);
    // Losing focus and quitting each save once, and getting the focus back must not. That makes 2;
    // a save on regaining focus would make 3.
    GameSceneControl::Instance()->OnApplicationFocus(false);
    GameSceneControl::Instance()->OnApplicationFocus(true);
    GameSceneControl::Instance()->OnApplicationQuit();
    EXPECT_EQ(calls.Count("save guide=1"), 2);
}

TEST_F(GameLoopTest, DyingTwiceLosesOnceAndTheLoseScreenFollowsASecondLater) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    player->OnDie.Raise();
    player->OnDie.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::Lose);
    EXPECT_EQ(calls.Count("bus:lose"), 1);
    EXPECT_EQ(calls.Count("sound 10"), 1);    // Lose
    EXPECT_EQ(calls.Count("sdk failed"), 0);  // reported once final (retry or leaving the level)
    // Counted from the entry into the level, not from the deaths alone, since the log is not
    // cleared in between.
    EXPECT_EQ(calls.Count("bus:move-off"), 2);
    // The two waits bracket the one second delay: 54 frames are short of the 60 needed, and 12
    // more make 66.
    Seconds(0.9);
    EXPECT_EQ(calls.Count("ui:lose-die"), 0);
    Seconds(0.2);
    EXPECT_EQ(calls.Count("ui:lose-die"), 1);
    // A failed rating afterwards is the same loss.
    ui.OnRatingFinished.Raise();
    EXPECT_EQ(calls.Count("bus:lose"), 1);
}

// The analytics hear one end per level: a loss only once it is final, never one that a revive
// or a second chance turned into a win.
TEST_F(GameLoopTest, ALossIsReportedOnceFinalAndNotWhenARewardedAdTurnsItAround) {
    // One way for a lost level to go on, with the number of failed and completed reports expected
    // by the end of it.
    struct Case {
        const char* name;
        std::function<void()> after;  // what the lose screen leads to
        int failed, completed;
    };
    const Case cases[] = {
        {"retry", [this] { ui.OnRetryPressed.Raise(); }, 1, 0},
        {"second chance", [this] { ui.OnLoseGotChance.Raise(); }, 0, 1},
        {"revive, then a win",
         [this] {
             ui.OnLoseRevive.Raise();
             EventBus::TriggerWin.Raise();
         },
         0, 1},
        {"level left", [this] { state.Exit(); }, 1, 0},
    };
    // All rows share one fixture and one state object, so each starts by clearing the log and ends
    // by leaving the level and removing its scene.
    for (const Case& c : cases) {
        calls.log.clear();
        Level(LevelType::Regular, LevelTrackType::Double);
        ui.StartGameTriggered.Raise();
        player->OnDie.Raise();
        // Runs 66 frames, past the one second delay, so each row continues from a lose screen that
        // is already up.
        Seconds(1.1);
        EXPECT_EQ(calls.Count("sdk failed"), 0) << c.name;
        c.after();
        // Gives one frame to requests that are carried out only after the raise has returned, such
        // as the retry.
        Seconds(0.02);
        EXPECT_EQ(calls.Count("sdk failed"), c.failed) << c.name;
        EXPECT_EQ(calls.Count("sdk completed"), c.completed) << c.name;
        // In the "level left" row this is the second Exit in a row, and it must not report the
        // loss again.
        state.Exit();
        EXPECT_EQ(calls.Count("sdk failed"), c.failed) << c.name << " (leaving reports nothing twice)";
        // The next row's Level() adds a new scene control and heroine, so the old ones go first,
        // with one more frame for the loop to process the removal.
        engine::Destroy(&GameSceneControl::Instance()->gameObject());
        engine::Destroy(&player->gameObject());
        Seconds(0.02);
    }
}

TEST_F(GameLoopTest, TheLoseTriggerEndsOnlyALevelInPlay) {
    Level(LevelType::Regular, LevelTrackType::Double);
    // Anyone can raise the bus trigger at any time, so the state itself has to ignore it when no
    // run is in progress.
    EventBus::TriggerLose.Raise();  // on the menu, before the run
    EXPECT_EQ(state.state(), GameLoopStateType::Initial);
    ui.StartGameTriggered.Raise();
    EventBus::TriggerLose.Raise();
    EventBus::TriggerLose.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::Lose);
    EXPECT_EQ(calls.Count("bus:lose"), 1);
    Seconds(1.1);
    // A loss from the trigger has no rating behind it, so it leads to the same screen as a death.
    EXPECT_EQ(calls.Count("ui:lose-die"), 1);
}

TEST_F(GameLoopTest, AFreeChoiceLevelIsWonTwoSecondsAfterTheFinishAndOnlyOnce) {
    Level(LevelType::Regular, LevelTrackType::Single);
    ui.StartGameTriggered.Raise();
    player->OnFinish.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::Finish);
    // The rating is made at the finish line itself; only the finish event and the win wait for the
    // delay.
    EXPECT_EQ(calls.Count("rate"), 1);
    // 114 frames are short of the 120 that two seconds take; the 12 that follow bring the total to
    // 126.
    Seconds(1.9);
    EXPECT_EQ(calls.Count("bus:finish"), 0);
    Seconds(0.2);
    EXPECT_EQ(calls.Count("bus:finish"), 1);
    EXPECT_EQ(calls.Count("bus:win"), 1);
    EXPECT_EQ(state.state(), GameLoopStateType::Win);
    // A passed rating would normally win the level. The level is already won, so neither the win
    // event nor the completed report may come a second time.
    rating.pass = true;
    ui.OnRatingFinished.Raise();
    EXPECT_EQ(calls.Count("bus:win"), 1);
    EXPECT_EQ(calls.Count("sdk completed"), 1);
    // The win screen has a delay of its own, counted from the win and not from the finish line.
    Seconds(2.1);
    EXPECT_EQ(calls.Count("ui:win"), 1);
}

TEST_F(GameLoopTest, ATwoRoadLevelWaitsForTheRating) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    player->OnFinish.Raise();
    // Well past the finish delay, so the missing win is due to the track type and not to time
    // still running.
    Seconds(2.5);
    EXPECT_EQ(calls.Count("bus:finish"), 1);
    EXPECT_EQ(calls.Count("bus:win"), 0);
    ui.OnRatingFinished.Raise();  // not passed: a tie or a worse look
    EXPECT_EQ(state.state(), GameLoopStateType::Lose);
    Seconds(1.1);
    EXPECT_EQ(calls.Count("ui:lose-rating"), 1);
    // The lose screen's second chance turns the loss into a win.
    ui.OnLoseGotChance.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::Win);
    EXPECT_EQ(calls.Count("bus:win"), 1);
}

TEST_F(GameLoopTest, LeavingWithinTwoSecondsOfAWinShowsNoWinScreen) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    EventBus::TriggerWin.Raise();
    // Half of the win screen's two seconds, so its delay is still pending when the player
    // continues.
    Seconds(1.0);
    ui.OnContinueReady.Raise();
    Seconds(0.02);
    EXPECT_EQ(calls.Count("sdk interstitial"), 1);
    EXPECT_EQ(levelLoad.nexts, 1);
    state.Exit();
    // About three seconds have now passed since the win, so a delay that outlived Exit would have
    // shown its screen by this point.
    Seconds(2.0);
    EXPECT_EQ(calls.Count("ui:win"), 0);
    // Nothing is heard after leaving.
    ui.StartGameTriggered.Raise();
    // The heroine still exists and can raise her events; only the state has stopped listening.
    player->OnDie.Raise();
    EXPECT_EQ(calls.Count("bus:lose"), 0);
}

TEST_F(GameLoopTest, ReviveMoneyPanelAndRewardRelays) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    player->OnDie.Raise();
    // Raised before any frame has run since the death, so the revive does not depend on the lose
    // screen being up.
    ui.OnLoseRevive.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::InGame);
    EXPECT_EQ(calls.Count("ui:revive"), 1);
    // The same event has two outcomes: with no reward ready it opens the relationship display, and
    // with one ready the reward screen. A count of 1 for each shows that a single raise never
    // opened both.
    ui.OnMoneyPanelHide.Raise();
    reward.canShow = true;
    ui.OnMoneyPanelHide.Raise();
    EXPECT_EQ(calls.Count("ui:relationship"), 1);
    EXPECT_EQ(calls.Count("ui:reward"), 1);
    ui.OnRewardGot.Raise();
    // Checked without running a frame, so this request goes out during the raise, unlike those
    // from the retry, home and continue buttons.
    EXPECT_EQ(levelLoad.forced, std::vector<LevelType>{LevelType::HomeBuild});
}

TEST_F(GameLoopTest, AHomeLevelStartsAtOnceWithTheHomeScreen) {
    Level(LevelType::HomeBuild, LevelTrackType::Single);
    // In play without StartGameTriggered: entering a house level skips the menu and the tap.
    EXPECT_EQ(state.state(), GameLoopStateType::InGame);
    EXPECT_EQ(calls.Count("ui:home"), 1);
    EXPECT_EQ(calls.Count("ui:menu"), 0);
    EXPECT_EQ(calls.Count("bgm 11"), 1);  // HomeBGM
    // A house visit is not reported as a level start through either overload.
    EXPECT_EQ(calls.Count("sdk start 4 0 3"), 0);
}

TEST_F(GameLoopTest, DoneInTheHouseAsksForTheNextLevelWithOneInterstitial) {
    Level(LevelType::HomeBuild, LevelTrackType::Single);
    ui.OnHomeDone.Raise();
    // The request is carried out on the frame after the raise, so one frame has to run before
    // counting.
    Seconds(0.02);
    EXPECT_EQ(levelLoad.nexts, 1);
    EXPECT_EQ(calls.Count("sdk interstitial"), 1);
}

TEST_F(GameLoopTest, TheMenusHomeButtonGoesToTheHouse) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.OnHomePressed.Raise();
    EXPECT_TRUE(levelLoad.scenes.empty()) << "not while the menu is raising";
    Seconds(0.02);
    EXPECT_EQ(levelLoad.scenes, std::vector<LevelType>{LevelType::HomeBuild});
    // The house is asked for by its level type, which must not count as moving on to the next
    // level.
    EXPECT_EQ(levelLoad.nexts, 0);
}

TEST_F(GameLoopTest, ScreenRequestsChangeTheLevelOnlyAfterTheScreensRaiseReturned) {
    Level(LevelType::Regular, LevelTrackType::Double);
    ui.StartGameTriggered.Raise();
    // Pairs a screen's event with the counter of the level request it should cause. Pointers let
    // the loop read the live value before, during and after the raise.
    struct Case {
        engine::Event<>* event;
        const int* counter;
    };
    for (const Case& c : {Case{&ui.OnRetryPressed, &levelLoad.restarts}, Case{&ui.OnHomeDone, &levelLoad.nexts},
                          Case{&ui.OnContinueReady, &levelLoad.nexts}}) {
        // Compared with the earlier value because two rows share nexts: home done takes it from 0
        // to 1, and continue from 1 to 2.
        const int before = *c.counter;
        // Stays -1 if the probe is never called, which would fail the check below instead of
        // passing unnoticed.
        int insideRaise = -1;
        // A later listener stands for the screen still raising: the level has not changed yet.
        engine::Subscription probe = c.event->Subscribe([&] { insideRaise = *c.counter; });
        c.event->Raise();
        EXPECT_EQ(insideRaise, before);
        EXPECT_EQ(*c.counter, before);
        Seconds(0.02);
        EXPECT_EQ(*c.counter, before + 1);
    }
    // The fake loader only counts requests and never leaves the level, so the state is still
    // entered here. The developer's win takes effect at once, without a frame.
    ui.OnDeveloperWin.Raise();
    EXPECT_EQ(state.state(), GameLoopStateType::Win);
}

}  // namespace
}  // namespace game
