// The screen flow and the menu screens on a hand-stepped clock: the service's relays from each
// level screen's events, the announcements and the hide-everything step (on probe templates
// written into a scratch content root), then the shipped main menu, guide and goal card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/data/IStaticDataService.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/services/AllServices.h"
#include "core/settings/LanguageSetting.h"
#include "core/settings/SettingsService.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/input/Keyboard.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/text/StringTable.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTestSupport.h"
#include "support/FakeLevelLoad.h"
#include "support/FakeStaticData.h"
#include "toolkit/SDKService.h"
#include "toolkit/ToolkitModule.h"
#include "toolkit/consent/ConsentFlow.h"
#include "toolkit/consent/UserConsentUI.h"
#include "toolkit/settings/SDKSettings.h"
#include "ui/UISpawnerService.h"
#include "ui/components/CustomButton.h"
#include "ui/components/ProgressBar.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/ExpandableSettings.h"
#include "ui/screens/GoalUI.h"
#include "ui/screens/GuideScreen.h"
#include "ui/screens/InGameScreen.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/LoseScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MenuScreensModule.h"
#include "ui/screens/PauseScreen.h"
#include "ui/screens/RatingView.h"
#include "ui/screens/WinScreen.h"

using namespace engine;
using namespace game;
using namespace game::ui;

namespace {

// Runs the screen service, the screen manager and the menu screens in a world stepped by hand, ten
// frames to the second. ScreenFlowTest builds the service over a fake level loader and a scratch
// content root; the fixtures derived from it add a goal card, shipped assets, a fake ad SDK, a
// consent flow or a paused clock. A test calls the service or taps a button, runs frames so that
// starts, animations and tweens advance, then reads the screens and the recorded events. The
// service container, content root, tweens and time are process-wide, so the order within SetUp and
// TearDown matters.
constexpr double kDt = 0.1;

using fakes::FakeLevelLoad;
using fakes::FakeStaticData;

// Settings that remember every write.
class FakeSettings final : public ISettingsService {
public:
    // Sound starts off while the other two start on, so a switch that ignored the stored values
    // would show the wrong state.
    bool sound = false, music = true, haptics = true;
    std::vector<std::string> writes;
    bool AudioOn() const override { return sound; }
    bool HapticsOn() const override { return haptics; }
    bool MusicOn() const override { return music; }
    // The assignment inside the call both stores the value and hands it on: SetSound(true) leaves
    // sound true and appends "sound on".
    void SetSound(bool on) override { Note("sound", sound = on); }
    void SetMusic(bool on) override { Note("music", music = on); }
    void SetHaptics(bool on) override { Note("haptics", haptics = on); }
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}

private:
    void Note(const char* what, bool on) { writes.push_back(std::string(what) + (on ? " on" : " off")); }
};

// The parent folders are made first, because opening a stream does not create them. The temporary
// stream closes at the end of its statement, so the text is on disk when the function returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Show and hide each last half a second, then rest.
constexpr const char* kController = R"({
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"}],
  "defaultState": "Hidden",
  "states": [{"name": "Hidden"}, {"name": "Show", "length": 0.5, "loop": false}, {"name": "Shown"},
             {"name": "Hide", "length": 0.5, "loop": false}],
  "transitions": [
    {"from": "Any", "to": "Show", "conditions": [{"parameter": "Show"}], "duration": 0},
    {"from": "Any", "to": "Hide", "conditions": [{"parameter": "Hide"}], "duration": 0},
    {"from": "Show", "to": "Shown", "hasExitTime": true, "exitTime": 1, "duration": 0},
    {"from": "Hide", "to": "Hidden", "hasExitTime": true, "exitTime": 1, "duration": 0}]})";

// The type name goes in twice, as the object's name and as its component, so "WinScreen" gives an
// object holding a WinScreen. No buttons or labels are wired, which is why the tests on these
// templates raise the screen events directly.
std::string ScreenTemplate(const std::string& type) {
    return R"({"name": ")" + type + R"(", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"},
      {"type": "Animator", "controller": "Animators/Probe", "unscaledTime": true},
      {"type": "ShowState"}, {"type": "HideState"},
      {"type": ")" +
           type + R"(", "mainCanvas": "."}]})";
}

// The files are written once for a suite, while the manager, service and systems are new for each
// test. Derived fixtures inherit the suite setup too, so each of their suites writes the same
// scratch files again and removes them at its end.
class ScreenFlowTest : public test::UiTest {
protected:
    static void SetUpTestSuite() {
        // Templates name their components as strings, so the types are registered before a test
        // can load one.
        RegisterEngineModule();
        RegisterSharedUiComponents();
        RegisterScreenFramework();
        RegisterLevelScreens();
        RegisterMenuScreens();
        RegisterToolkitComponents();
        std::filesystem::path& root = Root();
        // The process id keeps test processes running side by side out of each other's folder.
        root = std::filesystem::path(::testing::TempDir()) / ("screen_flow_" + std::to_string(getpid()));
        Write(root / "Animators/Probe.json", kController);
        // Builds a comma-separated list of template paths. The pointer comparison with types[0]
        // leaves the comma off the first entry and works because the loop copies the pointers out
        // of that same array. The shop menu is not listed, and the announcements test depends on
        // that.
        std::string storage = R"({"animatorScreens": [)";
        const char* types[] = {"InGameScreen", "WinScreen", "LoseScreen", "MainMenuScreen", "GuideScreen"};
        for (const char* type : types) {
            Write(root / ("Templates/Screens/" + std::string(type) + ".json"), ScreenTemplate(type));
            storage += std::string(type == types[0] ? "" : ", ") + "\"Templates/Screens/" + type + "\"";
        }
        Write(root / "Module.Ui/ViewsStorage.json", storage + "]}");
        // A theme with two icons, and an outfit of three pieces (the middle one without an icon,
        // the last without an id).
        Write(root / "Outfits/Party.json", R"({"type": "Angel", "theme": {"name": "Party", "color": [0.2, 0.4, 0.6, 1],
            "icons": ["Heart", "Star"]}, "clothes": [{"icon": "Cloth/Hair", "iconColor": [1, 0, 0, 1], "id": "Party Wig"},
            {"icon": ""}, {"icon": "Coin", "iconColor": [0, 1, 0, 1]}]})");
        // A night theme whose lettering comes from a text preset.
        Write(root / "Outfits/Night.json",
              R"({"type": "Vampire", "theme": {"name": "Night", "color": [0.9, 0.9, 0.9, 1],
            "textPreset": "Presets/Gold"}, "clothes": [{"icon": "Heart", "id": "Cape"}]})");
        Write(root / "Presets/Gold.json", R"({"color": [1, 0.9, 0.5, 1], "bold": true})");
        Write(root / "Outfits/Storage.json",
              R"({"clothes": [{"entity": "Outfits/Party"}, {"entity": "Outfits/Night"}]})");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }
    // Returned by reference so that the suite setup can assign the path which the tests and the
    // suite teardown then read.
    static std::filesystem::path& Root() {
        static std::filesystem::path root;
        return root;
    }
    // Virtual so that a derived fixture can run the same setup over other content. SetUp calls it
    // on a complete object, so the override is the one reached.
    virtual std::filesystem::path ContentRoot() const { return Root(); }

    void SetUp() override {
        UiTest::SetUp();
        Time::Reset();
        TweenManager::Main().Reset();
        // The old root is saved before it is replaced, and TearDown puts it back. The switch comes
        // before the manager and service are made, so whatever they load comes from ContentRoot().
        _previousRoot = Resources::Root();
        Resources::SetRoot(ContentRoot());
        loop.AddSystem(&AnimatorSystem::Instance());
        loop.AddSystem(&tweens);
        manager = world.CreateGameObject("UiScreenManager")->AddComponent<UiScreenManager>();
        flow = std::make_unique<UISpawnerService>(&levels);
        // The container is only lent these pointers; the fixture owns both objects.
        AllServices::Container().RegisterUnowned<IUISpawnerService>(flow.get());
        AllServices::Container().RegisterUnowned<ILevelLoadService>(&levels);
    }
    void TearDown() override {
        // Cleared first, while the service and level loader it points at still exist; they go with
        // the fixture after TearDown.
        AllServices::Container().Clear();
        Resources::SetRoot(_previousRoot);
        // A test may end with a screen in mid-animation, so the static UI state is set up anew
        // rather than handing a touch block to the next test.
        UiEventSystem::Initialize();
        ViewsSorter::Initialize();
        TweenManager::Main().Reset();
        UiTest::TearDown();
        Time::Reset();
    }

    // One frame is 0.1 s. The probe controller's half-second show therefore needs five, and the 8
    // frames used in many tests leave room for the start and the transition.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kDt);
    }
    // Counts raises of a service event.
    int& Count(Event<>& event) {
        // The number lives on the heap, shared by the handler and the fixture's list, so the
        // returned reference stays valid when the list grows with later calls. Counting starts at
        // zero from this call on, whatever was raised before.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        subs += event.Subscribe([counter] { ++*counter; });
        return *counter;
    }
    // Works like Count but keeps each value in order, so a test can compare the whole history. The
    // returned vector goes on filling after the call.
    std::vector<bool>& Record(Event<bool>& event) {
        auto values = std::make_shared<std::vector<bool>>();
        records.push_back(values);
        subs += event.Subscribe([values](bool v) { values->push_back(v); });
        return *values;
    }
    // Presses the pointer down on the centre of `rect` and lifts it again.
    void TapOn(RectTransform& rect) {
        // A frame runs first so that the rectangle reflects what was just shown or moved. The tap
        // lands in the middle: x 100 with width 40 is pressed at 120.
        Frame();
        const UiRect r = rect.screenRect();
        Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }

    FrameLoop loop{world};
    TweenSystem tweens;
    // Declared before the service that is given its address, and so destroyed after it.
    FakeLevelLoad levels;
    UiScreenManager* manager = nullptr;
    std::unique_ptr<UISpawnerService> flow;
    std::vector<std::shared_ptr<int>> counters;
    std::vector<std::shared_ptr<std::vector<bool>>> records;

private:
    std::filesystem::path _previousRoot;
};

// Each screen event becomes its service event, once per raise.
TEST_F(ScreenFlowTest, ScreenEventsAreRelayedAsServiceEvents) {
    // One row describes one relay: how to bring the screen up, how to find the event on it, and
    // which service event must follow. The lambdas capture nothing, so they convert to plain
    // function pointers, and the screen is looked up at the moment of raising rather than held.
    struct Relay {
        const char* name;
        void (*show)(IUISpawnerService&);
        Event<>& (*screenEvent)(UiScreenManager&);
        // A pointer to member, so the table names the event without tying itself to a service
        // object; it is applied to the fixture's service in the loop.
        Event<> IUISpawnerService::*serviceEvent;
    };
    const Relay relays[] = {
        {"rating finished", [](IUISpawnerService& s) { s.ShowInGameScreen(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<InGameScreen>()->OnRatingFinishDisplay; },
         &IUISpawnerService::OnRatingFinished},
        {"finish dialog", [](IUISpawnerService& s) { s.OnWin(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<WinScreen>()->OnFinishDialog; },
         &IUISpawnerService::OnFinishDialog},
        {"continue", [](IUISpawnerService& s) { s.OnWin(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<WinScreen>()->OnContinueBtnClick; },
         &IUISpawnerService::OnContinueReady},
        {"money panel", [](IUISpawnerService& s) { s.OnWin(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<WinScreen>()->OnMoneyPanelPassed; },
         &IUISpawnerService::OnMoneyPanelHide},
        {"second chance", [](IUISpawnerService& s) { s.OnLose(LoseCause::Rating); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<LoseScreen>()->OnGotChance; },
         &IUISpawnerService::OnLoseGotChance},
        {"revive", [](IUISpawnerService& s) { s.OnLose(LoseCause::Die); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<LoseScreen>()->OnRevive; },
         &IUISpawnerService::OnLoseRevive},
        {"start", [](IUISpawnerService& s) { s.ShowMainMenuScreen(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<MainMenuScreen>()->TriggerStartGame; },
         &IUISpawnerService::StartGameTriggered},
        {"in-game retry", [](IUISpawnerService& s) { s.ShowInGameScreen(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<InGameScreen>()->OnRetry; },
         &IUISpawnerService::OnRetryPressed},
        {"lose retry", [](IUISpawnerService& s) { s.OnLose(LoseCause::Rating); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<LoseScreen>()->OnRetry; },
         &IUISpawnerService::OnRetryPressed},
        {"developer win", [](IUISpawnerService& s) { s.ShowInGameScreen(); },
         [](UiScreenManager& m) -> Event<>& { return m.GetActiveScreen<InGameScreen>()->OnDeveloperWin; },
         &IUISpawnerService::OnDeveloperWin},
    };
    for (const Relay& relay : relays) {
        SCOPED_TRACE(relay.name);
        // Each row subscribes a counter of its own, so the two rows that share OnRetryPressed both
        // count from zero.
        int& raised = Count((*flow).*relay.serviceEvent);
        relay.show(*flow);
        relay.screenEvent(*manager).Raise();
        EXPECT_EQ(raised, 1);
        // Shown again, the new screen's relay replaces the old one: still one per raise.
        relay.show(*flow);
        relay.screenEvent(*manager).Raise();
        EXPECT_EQ(raised, 2);
        // The screens are cleared and a frame is run, so the next row does not find this row's
        // screen still live.
        manager->HideAllScreensImmediately();
        Frames(1);
    }
}

TEST_F(ScreenFlowTest, WinAndLoseEndTheInGameScreenAndLoseCarriesItsCause) {
    flow->ShowInGameScreen();
    // The in-game screen is not hidden by the test; announcing the win has to end it.
    flow->OnWin();
    EXPECT_FALSE(manager->IsScreenActive("Ingame"));
    EXPECT_NE(manager->GetActiveScreen<WinScreen>("Win"), nullptr);

    manager->HideAllScreensImmediately();
    ASSERT_FALSE(manager->IsScreenActive("Ingame"));
    flow->OnLose(LoseCause::Die);  // no in-game screen is live
    auto* lose = manager->GetActiveScreen<LoseScreen>("Lose");
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->cause(), LoseCause::Die);
}

TEST_F(ScreenFlowTest, ReviveShowsANewInGameScreen) {
    int& finished = Count(flow->OnRatingFinished);
    flow->ShowInGameScreen();
    // Held through a Ref because losing may destroy the first screen before the comparison is
    // made.
    Ref<InGameScreen> first = manager->GetActiveScreen<InGameScreen>();
    flow->OnLose(LoseCause::Die);
    flow->OnRevive();
    InGameScreen* second = manager->GetActiveScreen<InGameScreen>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get());
    // Raised on the second screen only. A count of one shows that the service listens to the new
    // screen, and just once.
    second->OnRatingFinishDisplay.Raise();
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenFlowTest, AnnouncementsFireWithOrWithoutTheirScreens) {
    std::vector<bool>& reward = Record(flow->OnSwitchRewardScreen);
    flow->RelationshipDisplay();
    // Compared with the whole record, so the single false must be the only value raised so far.
    EXPECT_EQ(reward, std::vector<bool>{false}) << "without any preceding true";

    std::vector<bool>& shop = Record(flow->OnSwitchShopMenu);
    // The capture has to be in place before the calls whose messages are counted.
    LogCapture log = Log::CaptureForTests();
    flow->ShowShopMenuScreen();
    flow->ShowShopMenuScreen();
    EXPECT_EQ(shop, (std::vector<bool>{true, true})) << "the shop has no template here";
    // Two calls leave two warnings: a missing template is reported each time, and neither call is
    // cut short before its announcement.
    EXPECT_EQ(log.Count(spdlog::level::warn, "AnimatedScreen prefab missing for type ShopMenu"), 2u);
    EXPECT_FALSE(manager->IsScreenActive("ShopMenu"));
    flow->HideShopMenuScreen();
    EXPECT_EQ(shop, (std::vector<bool>{true, true, false}));

    flow->ShowRewardScreen();
    flow->HideRewardScreen();
    // The record still begins with the false from RelationshipDisplay, hence three values for two
    // calls.
    EXPECT_EQ(reward, (std::vector<bool>{false, true, false}));

    int& guideHidden = Count(flow->OnGuideScreenHide);
    flow->HideGuideScreen();  // not live: nothing to end, the event still fires
    EXPECT_EQ(guideHidden, 1);
}

TEST_F(ScreenFlowTest, RestartAndNextLevelEndEveryLiveScreen) {
    // The same check runs for both events through a pointer to member. The fixture's level loader
    // is the object passed to the service's constructor, so raising its event is what reaches the
    // service.
    for (Event<> ILevelLoadService::*levelEvent : {&ILevelLoadService::OnRestart, &ILevelLoadService::OnNextLevel}) {
        flow->ShowMainMenuScreen();
        flow->ShowGuideScreen();
        flow->OnLose(LoseCause::Rating);
        // Makes sure that three screens really are up together; otherwise the empty list below
        // would prove nothing.
        ASSERT_EQ(manager->ActiveScreens().size(), 3u);
        (levels.*levelEvent).Raise();
        EXPECT_TRUE(manager->ActiveScreens().empty());
        Frames(1);
    }
}

// A goal card built by hand: one preset of each kind, a bare preview with three slots.
class GoalCardTest : public ScreenFlowTest {
protected:
    // The base setup comes first because the outfits are loaded from the content root that it
    // selects. The static data is registered before a card is initialized.
    void SetUp() override {
        ScreenFlowTest::SetUp();
        staticData.outfits = Resources::Load<OutfitsStorage>("Outfits/Storage");
        ASSERT_NE(staticData.outfits, nullptr);
        AllServices::Container().RegisterUnowned<IStaticDataService>(&staticData);
        Canvas* canvas = MakeCanvas();
        goal = canvas->gameObject().AddComponent<GoalUI>();
        // This order fixes the indices used by the tests: presets[0] is the outfit card and
        // presets[1] the theme card. Only the outfit one gets a preview.
        for (GoalType type : {GoalType::Outfit, GoalType::Theme}) {
            GoalUIPreset preset;
            preset.type = type;
            RectTransform* holder = Box(canvas, {0, 0}, {800, 800}, "Holder");
            preset.holder = holder;
            auto* bg = Box(holder, {0, 0}, {800, 800}, "Bg")->gameObject().AddComponent<Image>();
            // The background starts white at half alpha, so a test can tell a new tint from a
            // replaced alpha.
            bg->color = Color(1.f, 1.f, 1.f, 0.5f);
            preset.bg = bg;
            preset.theme = Box(holder, {0, 0}, {400, 100}, "Theme")->gameObject().AddComponent<Text>();
            preset.description = Box(holder, {0, 0}, {400, 100}, "Description")->gameObject().AddComponent<Text>();
            for (int i = 0; i < 3; ++i)
                preset.icons.push_back(Box(holder, {0, 0}, {50, 50}, "Icon")->gameObject().AddComponent<Image>());
            if (type == GoalType::Outfit) {
                preview = Box(holder, {0, 0}, {600, 200}, "Preview")->gameObject().AddComponent<PlayerGoalUI>();
                for (int i = 0; i < 3; ++i) {
                    // Icon and label share a slot object as parent. The tests look at that parent
                    // to see whether a whole slot is switched off.
                    RectTransform* slot = Box(preview, {0, 0}, {100, 100}, "Slot");
                    preview->icons.push_back(Box(slot, {0, 0}, {80, 80}, "Icon")->gameObject().AddComponent<Image>());
                    preview->labels.push_back(
                        Box(slot, {0, -60}, {100, 40}, "Label")->gameObject().AddComponent<Text>());
                }
                preset.playerGoal = preview;
            }
            goal->presets.push_back(preset);
        }
    }
    // The level goes in before Initialize, which picks the preset from it. The Angel goal matches
    // the Party outfit written by the suite setup, with its theme of two icons and its three
    // pieces.
    void Initialize(GoalType type) {
        LevelMetaData meta;
        meta.goalOutfit = OutfitType::Angel;
        meta.displayGoalType = type;
        goal->SetLevel(meta);
        goal->Initialize(/*onMainMenu=*/true);
    }

    FakeStaticData staticData;
    GoalUI* goal = nullptr;
    PlayerGoalUI* preview = nullptr;
};

TEST_F(GoalCardTest, ThemeCardTakesTheThemesNameColourAndIconsRepeatingTheFirst) {
    const Color ink(0.23f, 0.18f, 0.42f, 1.f);  // the card's own dark text
    goal->presets[1].theme->color = ink;
    goal->presets[1].description->color = ink;
    Initialize(GoalType::Theme);
    const GoalUIPreset& theme = goal->presets[1];
    ASSERT_EQ(goal->preset(), &theme);
    EXPECT_FALSE(goal->presets[0].holder->gameObject().activeSelf());
    EXPECT_TRUE(theme.holder->gameObject().activeSelf());
    EXPECT_EQ(theme.theme->text, "Party");
    EXPECT_EQ(theme.theme->gameObject().activeSelf(), true);
    // Red, green and blue come from the theme and 0.5 from the card, although the theme itself has
    // alpha 1.
    EXPECT_EQ(theme.bg->color, Color(0.2f, 0.4f, 0.6f, 0.5f)) << "the card's own alpha is kept";
    std::vector<std::string> icons;
    for (const Ref<Image>& icon : theme.icons) icons.push_back(icon->sprite);
    // Three images share two icons, so the third wraps round to the first one.
    EXPECT_EQ(icons, (std::vector<std::string>{"Heart", "Star", "Heart"}));
    // The fixture's theme colour is a dark blue: the card's dark texts turn light on it.
    EXPECT_EQ(theme.theme->color, Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_EQ(theme.description->color, Color(1.f, 1.f, 1.f, 1.f));
}

TEST_F(GoalCardTest, AThemesTextPresetLettersItsNameTitleAndDescription) {
    GoalUIPreset& theme = goal->presets[1];
    Text* title = Box(theme.holder.Get(), {0, 0}, {400, 100}, "Title")->gameObject().AddComponent<Text>();
    theme.title = title;
    for (Text* label : {theme.theme.Get(), title, theme.description.Get()}) {
        // Alpha 0.8 and plain lettering both differ from the preset, which has alpha 1 and bold.
        // The checks can then tell what was taken over and what was kept.
        label->color = Color(0.2f, 0.2f, 0.2f, 0.8f);
        label->bold = false;
    }
    LevelMetaData meta;
    // The Vampire goal selects the Night outfit, the one in the scratch storage whose theme names
    // a text preset.
    meta.goalOutfit = OutfitType::Vampire;
    meta.displayGoalType = GoalType::Theme;
    goal->SetLevel(meta);
    goal->Initialize(/*onMainMenu=*/true);
    EXPECT_EQ(theme.theme->text, "Night");
    for (Text* label : {theme.theme.Get(), title, theme.description.Get()}) {
        SCOPED_TRACE(label->gameObject().name());
        EXPECT_EQ(label->color, Color(1.f, 0.9f, 0.5f, 0.8f)) << "the preset's colour, the label's alpha";
        EXPECT_TRUE(label->bold);
    }
}

TEST_F(GoalCardTest, OutfitCardNamesTheThemeAndShowsEachGoalPieceByName) {
    Initialize(GoalType::Outfit);
    const GoalUIPreset& outfit = goal->presets[0];
    ASSERT_EQ(goal->preset(), &outfit);
    EXPECT_TRUE(outfit.theme->gameObject().activeSelf()) << "the player must learn what to wear";
    EXPECT_EQ(outfit.theme->text, "Party");
    // Pieces without an icon are skipped; an icon the sprite set does not know becomes a disc.
    EXPECT_EQ(preview->icons[0]->sprite, PlayerGoalUI::FallbackIcon);
    // The tint is applied to the fallback disc too, so a piece with an unknown icon keeps its red.
    EXPECT_EQ(preview->icons[0]->color, Color(1.f, 0.f, 0.f, 1.f));
    // The id "Party Wig" loses the theme's name, which the card already shows, and leaves "Wig".
    EXPECT_EQ(preview->labels[0]->text, "Wig") << "the piece's name, the theme being on the card";
    // Slots fill without gaps. Of the three pieces the middle one has no icon, so the third lands
    // in slot 1 and slot 2 has nothing left to show.
    EXPECT_EQ(preview->icons[1]->sprite, "Coin");
    // This piece has no id, so its label is the icon's name.
    EXPECT_EQ(preview->labels[1]->text, "Coin");
    EXPECT_TRUE(preview->icons[1]->transform().parent()->gameObject().activeSelf());
    EXPECT_FALSE(preview->icons[2]->transform().parent()->gameObject().activeSelf()) << "more slots than pieces";

    goal->PositionateForRating({120.f, -300.f, 0.f});
    EXPECT_FALSE(outfit.bg->gameObject().activeSelf());
    // The holder jumps to the start height at x 0 within the call; the move to the target needs
    // the frames below. The target's z plays no part in the anchored position.
    EXPECT_EQ(outfit.holder->anchoredPosition, Vector2(0.f, GoalUI::RatingStartHeight));
    EXPECT_EQ(outfit.holder->transform().localScale(), goal->ratingScale);
    // 0.6 s, by which time the move must have ended exactly on the target.
    Frames(6);
    EXPECT_EQ(outfit.holder->anchoredPosition, Vector2(120.f, -300.f));
}

TEST_F(GoalCardTest, AThemeOnAOneRoadLevelIsNamedWithItsIconsToo) {
    LevelMetaData meta;
    meta.goalOutfit = OutfitType::Angel;
    meta.displayGoalType = GoalType::Theme;
    // The road count is the one thing that differs from what Initialize(GoalType::Theme) sets up,
    // so a card that treats such levels differently fails here.
    meta.levelTrackType = LevelTrackType::Single;
    goal->SetLevel(meta);
    goal->Initialize(/*onMainMenu=*/true);
    const GoalUIPreset& theme = goal->presets[1];
    ASSERT_EQ(goal->preset(), &theme);
    EXPECT_TRUE(theme.theme->gameObject().activeSelf());
    EXPECT_EQ(theme.theme->text, "Party");
    EXPECT_EQ(theme.icons[1]->sprite, "Star");
}

TEST_F(GoalCardTest, OnPetLevelsThePreviewIsHiddenInsteadOfShowingPlaceholders) {
    for (LevelType type : {LevelType::PetGrow, LevelType::PetCustomize}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A model is assigned, so the preview cannot be hidden merely because it has none.
        preview->playerModel = &preview->gameObject();
        // Switched on again in each pass. The first pass leaves it off, and the second would then
        // succeed without doing anything.
        preview->gameObject().SetActive(true);
        LevelMetaData meta;
        meta.levelType = type;
        meta.goalOutfit = OutfitType::Angel;
        meta.displayGoalType = GoalType::Outfit;
        goal->SetLevel(meta);
        goal->Initialize(/*onMainMenu=*/true);
        EXPECT_FALSE(preview->gameObject().activeSelf());
    }
}

TEST_F(ScreenFlowTest, NoManagerMeansNoScreensButTheAnnouncementsStay) {
    Destroy(&manager->gameObject());
    // The manager is gone only after a frame has run; the assertion below makes sure of it before
    // the service is called.
    Frames(1);
    ASSERT_EQ(UiScreenManager::Instance(), nullptr);
    std::vector<bool>& shop = Record(flow->OnSwitchShopMenu);
    LogCapture log = Log::CaptureForTests();
    flow->ShowMainMenuScreen();
    flow->ShowShopMenuScreen();
    EXPECT_EQ(shop, std::vector<bool>{true});
    // One error for each of the two show calls, while the shop announcement above still went out.
    EXPECT_EQ(log.Count(spdlog::level::err, "no UiScreenManager alive"), 2u);
}

// The shipped templates, with the game's own look.
class ShippedMenuTest : public ScreenFlowTest {
protected:
    // The inherited suite setup still writes its scratch files, but the tests of this fixture read
    // the assets folder set by the build.
    std::filesystem::path ContentRoot() const override { return STYLESPRINT_ASSETS; }
};

TEST_F(ShippedMenuTest, TemplatesCheckClean) {
    // Validate returns the problems it found as a list, so comparing it with an empty one prints
    // each problem when the check fails.
    EXPECT_EQ(Resources::Validate<ViewsStorage>(ViewsStorage::AssetPath), std::vector<std::string>{});
    for (const char* path : {"Templates/Screens/MainMenu", "Templates/Screens/Guide", "Templates/Screens/GoalCard"}) {
        EXPECT_EQ(Resources::Validate<ObjectTemplate>(path), std::vector<std::string>{}) << path;
    }
}

TEST_F(ShippedMenuTest, MainMenuShowsTheLevelAndStartsOnPress) {
    // Set before the menu is shown, so that its label finds the number: 7 becomes "LEVEL 7".
    levels.loopIndex = 7;
    int& started = Count(flow->StartGameTriggered);
    flow->ShowMainMenuScreen();
    auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
    ASSERT_NE(menu, nullptr);
    // 0.8 s lets the starts run and the show animation finish. The press further down needs that,
    // as the touch block has to be lifted first.
    Frames(8);
    ASSERT_TRUE(menu->levelLabel);
    EXPECT_EQ(menu->levelLabel->text, "LEVEL 7");
    EXPECT_EQ(menu->moneyCounter->text, "0");

    GoalUI* goal = menu->goal();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->transform().parent(), &menu->container->transform());
    EXPECT_EQ(goal->transform().GetSiblingIndex(), 1u) << "the container's second child";
    ASSERT_NE(goal->preset(), nullptr);
    EXPECT_EQ(goal->preset()->type, GoalType::Outfit);
    // The card has one part for the menu and another for the level; shown from the menu, only the
    // first may be on.
    EXPECT_TRUE(goal->preset()->menuContent->activeSelf());
    EXPECT_FALSE(goal->preset()->inGameContent->activeSelf());

    // The built-in player presses the start button by its object name.
    ASSERT_TRUE(menu->startBtn);
    EXPECT_EQ(menu->startBtn->gameObject().name(), "StartButton");
    ASSERT_FALSE(UiEventSystem::IsBlocked());
    Frame();
    const UiRect r = menu->startBtn->GetComponent<RectTransform>()->screenRect();
    // Press only puts the pointer down, so a button that waited for the release would leave the
    // count at zero.
    Press({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    EXPECT_EQ(started, 1) << "on press, before the release";
    // No frame runs after the press, so the menu must leave the active list within the same call.
    EXPECT_FALSE(manager->IsScreenActive("MainMenu"));
}

TEST_F(ShippedMenuTest, OpeningTheShopHidesTheMenuContent) {
    flow->ShowMainMenuScreen();
    auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
    ASSERT_NE(menu, nullptr);
    Frames(1);
    flow->ShowShopMenuScreen();
    // No frame is run between the service call and the check, so the content has to switch inside
    // the call itself.
    EXPECT_FALSE(menu->container->activeSelf());
    flow->HideShopMenuScreen();
    EXPECT_TRUE(menu->container->activeSelf());
}

TEST_F(ShippedMenuTest, SettingsSwitchesFollowTheSettingsAndThePanelSlides) {
    FakeSettings stored;
    // Registered before the menu appears, so the switches can take their first state from it.
    AllServices::Container().RegisterUnowned<ISettingsService>(&stored);
    flow->ShowMainMenuScreen();
    auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
    ASSERT_NE(menu, nullptr);
    Frames(1);
    auto* settings = menu->GetComponentInChildren<ExpandableSettings>();
    ASSERT_NE(settings, nullptr);
    RectTransform* panel = settings->panelRectTr.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "collapsed at start";
    // The panel's lower anchor is its position: 1 is collapsed and 0 is open, and the slide moves
    // between the two.
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 1.f);
    ASSERT_TRUE(settings->soundSetting.toggle && settings->soundSetting.iconImg);
    EXPECT_FALSE(settings->soundSetting.toggle->isOn);
    EXPECT_EQ(settings->soundSetting.iconImg->sprite, settings->soundSetting.offIcon);
    EXPECT_EQ(settings->musicSetting.iconImg->sprite, settings->musicSetting.onIcon);
    // Bringing up the panel writes each setting once, in this order and with the stored value. The
    // list is then cleared so that the next check sees only the change made by hand.
    EXPECT_EQ(stored.writes, (std::vector<std::string>{"sound off", "music on", "haptics on"})) << "written back";
    stored.writes.clear();
    // Turning the toggle on must cause a single write, for sound alone, and swap its icon at once.
    settings->soundSetting.toggle->SetIsOn(true);
    EXPECT_EQ(stored.writes, std::vector<std::string>{"sound on"});
    EXPECT_EQ(settings->soundSetting.iconImg->sprite, settings->soundSetting.onIcon);

    settings->SwitchExpanded();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    Frames(6);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.f);
    settings->SwitchExpanded();
    // After 0.2 s of closing the panel object must still be on, since switching it off at once
    // would cut the slide short. Four more frames bring it to the end, and only then does it go
    // off.
    Frames(2);
    EXPECT_TRUE(panel->gameObject().activeSelf()) << "still sliding";
    Frames(4);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 1.f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(ShippedMenuTest, GuideButtonsAppearOnlyAfterTheBarHasFilled) {
    int& hidden = Count(flow->OnGuideScreenHide);
    flow->ShowGuideScreen();
    auto* guide = manager->GetActiveScreen<GuideScreen>(ScreenKeys::GuideScreen);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->closeBtn && guide->backBtn && guide->activateBar);
    EXPECT_EQ(guide->closeBtn->gameObject().name(), "CloseButton");
    // Half is added because the cast cuts off the fraction, and 0.1 is not exact in binary. A time
    // of 3 s, for example, gives 30.5 and so 30 frames.
    const int framesToFill = static_cast<int>(guide->activateTime / kDt + 0.5);
    // Stops one frame short of the full time, the last moment at which both buttons must still be
    // hidden.
    Frames(framesToFill - 1);  // Start runs on the first frame, the bar fills from there
    EXPECT_FALSE(guide->closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(guide->backBtn->gameObject().activeSelf());
    EXPECT_FALSE(guide->buttonsShown());
    // Three more frames carry the clock past the end, with room for the frame that the start took
    // up.
    Frames(3);
    EXPECT_TRUE(guide->buttonsShown());
    EXPECT_TRUE(guide->closeBtn->gameObject().activeSelf());
    EXPECT_TRUE(guide->backBtn->gameObject().activeSelf());
    EXPECT_FALSE(guide->activateBar->gameObject().activeSelf());

    guide->closeBtn->Click();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(manager->IsScreenActive(ScreenKeys::GuideScreen));
}

TEST_F(ShippedMenuTest, GoalCardOutOfTheMenuShowsItsLevelPartAndMovesToTheCorner) {
    const ObjectTemplate* tmpl = Resources::Load<ObjectTemplate>("Templates/Screens/GoalCard");
    ASSERT_NE(tmpl, nullptr);
    // The last column says whether the card stays visible during the level; on a single track the
    // whole holder is switched off.
    struct Case {
        const char* name;
        GoalType goal;
        LevelTrackType track;
        bool shownInCorner;
    };
    for (const Case& c : {Case{"outfit", GoalType::Outfit, LevelTrackType::Double, true},
                          Case{"theme", GoalType::Theme, LevelTrackType::Double, true},
                          Case{"single track", GoalType::Outfit, LevelTrackType::Single, false}}) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        GameObject* card = Instantiate(*tmpl, &canvas->transform());
        auto* goal = card->GetComponent<GoalUI>();
        ASSERT_NE(goal, nullptr);
        LevelMetaData meta;
        meta.displayGoalType = c.goal;
        meta.levelTrackType = c.track;
        goal->SetLevel(meta);
        // Passing false selects the level form: the menu part goes off, and the card travels to
        // the corner during the frames below.
        goal->Initialize(/*onMainMenu=*/false);
        ASSERT_NE(goal->preset(), nullptr);
        EXPECT_EQ(goal->preset()->type, c.goal);
        // The chosen preset is recognised by its address, so the comparison needs the loop to go
        // by reference and not by copy.
        for (const GoalUIPreset& preset : goal->presets) {
            if (&preset == goal->preset()) continue;
            EXPECT_FALSE(preset.holder->gameObject().activeSelf());
        }
        EXPECT_FALSE(goal->preset()->menuContent->activeSelf());
        // One second, enough for the move to finish before the final position is read.
        Frames(10);
        RectTransform* holder = goal->preset()->holder.Get();
        EXPECT_EQ(holder->gameObject().activeSelf(), c.shownInCorner);
        if (c.shownInCorner) {
            EXPECT_TRUE(goal->preset()->inGameContent->activeSelf());
            // Anchor x 1 with pivot y 1 ties the card to the right edge by its top side, and its
            // width must have reached the corner size.
            EXPECT_FLOAT_EQ(holder->anchorMin.x, 1.f);
            EXPECT_FLOAT_EQ(holder->pivot.y, 1.f);
            EXPECT_FLOAT_EQ(holder->sizeDelta.x, goal->preset()->inCornerSize.x);
        }
        // The canvas goes away with its card, and a frame runs, so that each case starts without
        // the previous one.
        Destroy(&canvas->gameObject());
        Frames(1);
    }
}

// An SDK whose rewarded ads are available or not, and complete when the test says so.
class MenuSdk final : public ISDKService {
public:
    bool rewardAvailable = true;
    std::vector<std::string> rewardKeys;
    // The reward callback waits here until a test calls it, which plays the part of an ad watched
    // to the end. Leaving it alone is the ad that was not finished.
    std::function<void()> pendingReward;
    void SendLevelStart(int, int, int) override {}
    void SendLevelFailed() override {}
    void SendLevelCompleted() override {}
    void ShowInterstitial(PlacementID) override {}
    // Records the key and keeps the callback without running it, so that a reward given too early
    // can be noticed.
    void ShowRewardAd(std::function<void()> onComplete, const std::string& key) override {
        rewardKeys.push_back(key);
        pendingReward = std::move(onComplete);
    }
    bool CanShowReward() const override { return rewardAvailable; }
};

class MagicHelperTest : public ShippedMenuTest {
protected:
    void SetUp() override {
        ShippedMenuTest::SetUp();
        // The tests read the progress through Progress(), so one has to be set before the menu
        // appears. Both services are registered ahead of the first menu as well.
        progress.SetProgress(std::make_unique<PlayerProgress>());
        AllServices::Container().RegisterUnowned<IPersistentProgressService>(&progress);
        AllServices::Container().RegisterUnowned<ISDKService>(&sdk);
    }
    MainMenuScreen* ShowMenu(LevelType type, LevelTrackType track) {
        flow->ShowMainMenuScreen();
        auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
        if (!menu) return nullptr;
        // The level is set before the first frame, so the offer is decided with these values in
        // place. The result is null when no menu came up, and callers assert on that.
        LevelMetaData meta;
        meta.levelType = type;
        meta.levelTrackType = track;
        menu->SetLevel(meta);
        Frames(1);
        return menu;
    }
    // Asks for the state in the hierarchy, so a button that is itself on but sits under a hidden
    // parent counts as not shown.
    bool HelperShown(MainMenuScreen& menu) const { return menu.magicHelperBtn->gameObject().activeInHierarchy(); }

    PersistentProgressService progress;
    MenuSdk sdk;
};

TEST_F(MagicHelperTest, OfferedOnlyOnRegularTwoRoadLevels) {
    struct Case {
        const char* name;
        LevelType type;
        LevelTrackType track;
        bool offered;
    };
    for (const Case& c : {Case{"regular, two roads", LevelType::Regular, LevelTrackType::Double, true},
                          Case{"regular, one road", LevelType::Regular, LevelTrackType::Single, false},
                          Case{"pet to grow", LevelType::PetGrow, LevelTrackType::Double, false},
                          Case{"pet to dress", LevelType::PetCustomize, LevelTrackType::Double, false}}) {
        SCOPED_TRACE(c.name);
        MainMenuScreen* menu = ShowMenu(c.type, c.track);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->magicHelperBtn && menu->magicHelperFill);
        EXPECT_EQ(HelperShown(*menu), c.offered);
        // Starting the game ends this menu, and the frame after it lets the next case begin with a
        // new one.
        menu->StartGame();
        Frames(1);
    }
}

TEST_F(MagicHelperTest, TheRingEmptiesOverTenSecondsAndTheOfferGoes) {
    MainMenuScreen* menu = ShowMenu(LevelType::Regular, LevelTrackType::Double);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->magicHelperBtn->IsInteractable());
    // Ten seconds at 0.1 s a frame are 100 frames; the added half guards the cast against a
    // quotient just under the whole number.
    const int tenSeconds = static_cast<int>(MainMenuScreen::MagicHelperSeconds / kDt + 0.5);
    Frames(tenSeconds / 2);
    // ShowMenu has already run one frame, and the start may use up part of another. The tolerance
    // of 0.06 is 0.6 s of the countdown, which covers that.
    EXPECT_NEAR(menu->magicHelperFill->fillAmount, 0.5f, 0.06f);
    EXPECT_TRUE(HelperShown(*menu));
    // Two frames beyond the second half, so the ring has surely run out.
    Frames(tenSeconds / 2 + 2);
    EXPECT_FLOAT_EQ(menu->magicHelperFill->fillAmount, 0.f);
    EXPECT_FALSE(HelperShown(*menu));
    // An offer that runs out must not start an ad by itself.
    EXPECT_TRUE(sdk.rewardKeys.empty());
}

TEST_F(MagicHelperTest, WithoutARewardedAdTheButtonStaysButDoesNothing) {
    // Set before the menu is shown, so that the offer never sees an ad available.
    sdk.rewardAvailable = false;
    MainMenuScreen* menu = ShowMenu(LevelType::Regular, LevelTrackType::Double);
    ASSERT_NE(menu, nullptr);
    // Half a second more than the whole countdown, so a ring that was running would be empty by
    // now.
    Frames(static_cast<int>(MainMenuScreen::MagicHelperSeconds / kDt) + 5);
    EXPECT_TRUE(HelperShown(*menu)) << "the button stays";
    EXPECT_FLOAT_EQ(menu->magicHelperFill->fillAmount, 1.f) << "its countdown stands still";
    EXPECT_FALSE(menu->magicHelperBtn->IsInteractable());
    menu->magicHelperBtn->Click();
    // Called directly as well, because this skips the button. The method has to refuse on its own
    // account and not rely on the button being disabled.
    menu->TakeMagicHelper();
    EXPECT_TRUE(sdk.rewardKeys.empty());
    EXPECT_FALSE(progress.Progress()->metaData.gotMagicHelper);
}

TEST_F(MagicHelperTest, AWatchedAdGivesTheHelperAndAnUnfinishedOneGivesNothing) {
    MainMenuScreen* menu = ShowMenu(LevelType::Regular, LevelTrackType::Double);
    ASSERT_NE(menu, nullptr);
    Frames(6);  // the menu has shown
    ASSERT_FALSE(UiEventSystem::IsBlocked());
    // Goes through the pointer and not through Click, so the button must also be reachable on the
    // shipped layout.
    TapOn(*menu->magicHelperBtn->GetComponent<RectTransform>());
    EXPECT_EQ(sdk.rewardKeys, std::vector<std::string>{"magichelper_got"});
    EXPECT_FALSE(HelperShown(*menu)) << "hidden while the ad plays, and after it";
    EXPECT_FALSE(progress.Progress()->metaData.gotMagicHelper) << "nothing before the ad completes";
    // The full countdown passes with the ad still pending; neither its end nor the waiting may
    // bring the button back.
    Frames(static_cast<int>(MainMenuScreen::MagicHelperSeconds / kDt) + 5);
    EXPECT_FALSE(HelperShown(*menu));
    ASSERT_TRUE(sdk.pendingReward);
    // The ad completes only now, long after the button went, and the reward must still count.
    sdk.pendingReward();
    EXPECT_TRUE(progress.Progress()->metaData.gotMagicHelper);
    menu->StartGame();
    EXPECT_FALSE(progress.Progress()->metaData.gotMagicHelper) << "start clears the flag";
}

// The settings' "Privacy" entry over the consent flow of a toolkit.
class PrivacyEntryTest : public ShippedMenuTest {
protected:
    void SetUp() override {
        ShippedMenuTest::SetUp();
        sdkSettings._userConcentSettings._userConsentUIPrefab = "Templates/Toolkit/UserConsentView";
        sdkSettings._userConcentSettings._privacyPolicyLink = "https://stylesprint.example/privacy";
        // Only the address is handed over, so the fixture's settings have to stay alive until
        // TearDown sets this back to null.
        SDKSettings::SetForTests(&sdkSettings);
        // A stored 1 is a consent already given. It is written before the flow is created, so the
        // test starts from a yes that the back ends have taken over.
        prefs.SetInt(UserConsent::PreferenceKey, 1);
        consent = std::make_unique<ConsentFlow>(backends, &prefs);
    }
    void TearDown() override {
        // The flow goes first, while the preferences, back ends, settings and world it works with
        // still exist.
        consent.reset();
        SDKSettings::SetForTests(nullptr);
        ShippedMenuTest::TearDown();
    }

    SDKSettings sdkSettings;
    PreferenceStore prefs;
    SdkBackends backends;
    std::unique_ptr<ConsentFlow> consent;
};

TEST_F(PrivacyEntryTest, ANewAnswerInTheSettingsTakesEffectAtOnce) {
    // The starting point has to be a yes, or the refusals checked below could have been there from
    // the beginning.
    ASSERT_TRUE(backends.ads.HasUserConsent());
    ASSERT_TRUE(backends.analytics.IsSharingAllowed());
    flow->ShowMainMenuScreen();
    auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
    ASSERT_NE(menu, nullptr);
    Frames(1);
    auto* settings = menu->GetComponentInChildren<ExpandableSettings>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->privacyBtn);
    // The privacy button sits in the drop-down, so the panel is opened and given 0.6 s to slide
    // before the tap.
    settings->SwitchExpanded();
    Frames(6);
    TapOn(*settings->privacyBtn->GetComponent<RectTransform>());
    UserConsentUI* view = consent->view();
    ASSERT_NE(view, nullptr) << "the entry asks again";
    Frames(1);
    ASSERT_TRUE(view->_decline);
    TapOn(*view->_decline->GetComponent<RectTransform>());
    // The question closes within the tap, with no frame run in between.
    EXPECT_EQ(consent->view(), nullptr);
    // The fallback of -1 is neither of the two answers, so a choice that was not stored cannot
    // pass for a no.
    EXPECT_EQ(prefs.GetInt(UserConsent::PreferenceKey, -1), 0);
    EXPECT_FALSE(backends.ads.HasUserConsent());
    EXPECT_FALSE(backends.analytics.IsSharingAllowed());
    EXPECT_FALSE(backends.attribution.IsSharingAllowed());
    EXPECT_TRUE(backends.ads.IsDoNotSell()) << "the ad settings' flags go along";

    // The way back: asking again and accepting must store 1 and open the back ends once more, so a
    // refusal is not final.
    settings->AskConsentAgain();
    ASSERT_NE(consent->view(), nullptr);
    consent->view()->Continue();
    EXPECT_EQ(prefs.GetInt(UserConsent::PreferenceKey, -1), 1);
    EXPECT_TRUE(backends.ads.HasUserConsent());
    EXPECT_TRUE(backends.analytics.IsSharingAllowed());
}

}  // namespace

namespace {

// The pause overlay is used while the game's clocks stand still: it must appear, take taps and
// keys, and open its settings drop-down on real time alone.
class PauseOverlayTest : public ShippedMenuTest {
protected:
    void SetUp() override {
        ShippedMenuTest::SetUp();
        Keyboard::ResetForTests();
        // Comes after the base setup, which resets the clock and would undo the pause.
        Time::SetPaused(true);
    }
    void TearDown() override {
        // The clock and the keyboard are static, so the pause and any held key are released here
        // before the rest is taken down.
        Time::SetPaused(false);
        Keyboard::ResetForTests();
        ShippedMenuTest::TearDown();
    }
    // One frame with `key` pressed in it.
    void KeyFrame(Key key) {
        // The press and the release each begin a keyboard frame of their own. The key is up again
        // on return, so the next call with the same key counts as a new press and not as one held
        // down.
        Keyboard::BeginFrame();
        Keyboard::FeedKey(key, true);
        Frame();
        Frames(1);
        Keyboard::BeginFrame();
        Keyboard::FeedKey(key, false);
    }
    PauseScreen* ShowPause() {
        flow->ShowPauseScreen();
        auto* pause = manager->GetActiveScreen<PauseScreen>(ModuleScreenKey::PauseScreen);
        // 0.8 s of frames for the show animation. The result is null when the overlay did not come
        // up, and callers assert on that.
        if (pause) Frames(8);
        return pause;
    }
};

TEST_F(PauseOverlayTest, ItAppearsAndItsButtonsAnswerWhileTheGameIsPaused) {
    int& resumed = Count(flow->OnResumePressed);
    int& toMenu = Count(flow->OnPauseMenuPressed);
    PauseScreen* pause = ShowPause();
    ASSERT_NE(pause, nullptr);
    // Frames did pass in ShowPause, so a clock still at zero means that the show cannot have run
    // on game time.
    EXPECT_EQ(Time::time(), 0.0) << "the game's clock stood still";
    EXPECT_TRUE(pause->isShowEnded()) << "its show ran on real time";
    ASSERT_FALSE(UiEventSystem::IsBlocked());
    ASSERT_TRUE(pause->resumeBtn && pause->menuBtn && pause->settings);
    // The menu button goes first and the overlay must still take the second tap: the service only
    // announces the choice, and nothing in this test acts on it.
    TapOn(*pause->menuBtn->GetComponent<RectTransform>());
    EXPECT_EQ(toMenu, 1);
    TapOn(*pause->resumeBtn->GetComponent<RectTransform>());
    EXPECT_EQ(resumed, 1);
}

TEST_F(PauseOverlayTest, ItsSettingsOpenWhilePausedAndEscClosesThemBeforeResuming) {
    int& resumed = Count(flow->OnResumePressed);
    int& pauses = Count(flow->OnPauseRequested);
    // Over the run's own screen, itself shown while paused (the focus lost as the run started):
    // its show must still end, or its touch block would leave the overlay dead; the keys then go
    // to the overlay on top.
    flow->ShowInGameScreen();
    Frames(8);
    PauseScreen* pause = ShowPause();
    ASSERT_NE(pause, nullptr);
    ExpandableSettings* settings = pause->settings.Get();
    ASSERT_NE(settings, nullptr);
    TapOn(*settings->settingsBtn->GetComponent<RectTransform>());
    Frames(8);
    EXPECT_TRUE(settings->isExpanded());
    EXPECT_FLOAT_EQ(settings->panelRectTr->anchorMin.y, 0.f) << "the panel slid open on real time";
    KeyFrame(Key::Escape);
    EXPECT_FALSE(settings->isExpanded()) << "Esc closes the open drop-down first";
    EXPECT_EQ(resumed, 0);
    // The drop-down gets time to slide shut, so the next Esc meets an overlay with nothing open.
    Frames(8);
    KeyFrame(Key::Escape);
    EXPECT_EQ(resumed, 1) << "then Esc resumes";
    KeyFrame(Key::Enter);
    // The counter adds up: one from Esc and one from Enter. The overlay is still there for the
    // second key, because no listener here resumes the game.
    EXPECT_EQ(resumed, 2) << "and so does Enter";
    EXPECT_EQ(pauses, 0) << "the in-game screen beneath never saw the keys";
}

TEST_F(ShippedMenuTest, EscOnTheInGameScreenAsksForAPauseAndEnterStartsFromTheMenu) {
    Keyboard::ResetForTests();
    int& pauses = Count(flow->OnPauseRequested);
    int& started = Count(flow->StartGameTriggered);
    flow->ShowMainMenuScreen();
    Frames(8);
    // The pattern used throughout this test: begin a keyboard frame, feed the key, then run the
    // frame that reads it.
    Keyboard::BeginFrame();
    Keyboard::FeedKey(Key::Escape, true);
    Frame();
    Frames(1);
    EXPECT_EQ(pauses, 0) << "nothing to pause in the menu";
    Keyboard::FeedKey(Key::Escape, false);
    // A modal view over the menu (the consent question) takes the keyboard: Enter or Space must
    // not start the level beneath it.
    const int consentView = 0;
    // The address alone identifies who holds the keyboard, and the value behind it does not
    // matter. The same address must be given to Unblock.
    Keyboard::Block(&consentView);
    Keyboard::BeginFrame();
    Keyboard::FeedKey(Key::Enter, true);
    Keyboard::FeedKey(Key::Space, true);
    Frames(1);
    EXPECT_EQ(started, 0);
    Keyboard::Unblock(&consentView);
    // Both keys are released and a new keyboard frame begins, so the Enter below is a fresh press
    // and not the one made while the keyboard was blocked.
    Keyboard::FeedKey(Key::Space, false);
    Keyboard::FeedKey(Key::Enter, false);
    Keyboard::BeginFrame();
    Keyboard::FeedKey(Key::Enter, true);
    Frames(1);
    EXPECT_EQ(started, 1);
    // Enter is still down here; the reset keeps it from reaching the in-game screen shown next.
    Keyboard::ResetForTests();
    flow->ShowInGameScreen();
    Frames(8);
    Keyboard::BeginFrame();
    // The pause request is made with Back this time, so the in-game screen has to answer to that
    // key as well.
    Keyboard::FeedKey(Key::Back, true);
    Frames(1);
    EXPECT_EQ(pauses, 1);
    Keyboard::ResetForTests();
}

}  // namespace

namespace {

// The settings drop-down's language row: a tap moves to the next language, stores the choice
// and the keyed labels on screen follow at once; the stored choice is what the next start reads.
TEST_F(ShippedMenuTest, TheLanguageRowSwitchesTheLabelsAtOnceAndKeepsTheChoice) {
    PreferenceStore prefs;
    // A local store becomes the main one, which gives the language row an empty place to write to
    // and the test something to read back.
    PreferenceStore::SetMain(&prefs);
    // English is loaded explicitly, so the first label check does not depend on the language an
    // earlier test left behind.
    StringTable::Main().Load(STYLESPRINT_ASSETS, "en");
    flow->ShowMainMenuScreen();
    auto* menu = manager->GetActiveScreen<MainMenuScreen>("MainMenu");
    ASSERT_NE(menu, nullptr);
    Frames(8);
    auto* settings = menu->GetComponentInChildren<ExpandableSettings>();
    ASSERT_TRUE(settings && settings->languageBtn);
    Text* sound = nullptr;
    // The label is found by its key, since its text is what changes. Inactive objects are included
    // because the drop-down is still closed at this point.
    for (Text* text : settings->gameObject().GetComponentsInChildren<Text>(/*includeInactive=*/true)) {
        if (text->textKey == "Settings.Sound") sound = text;
    }
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->text, "Sound");
    TapOn(*settings->settingsBtn->GetComponent<RectTransform>());
    Frames(8);
    TapOn(*settings->languageBtn->GetComponent<RectTransform>());
    Frame();  // the labels take their text when they are next drawn
    EXPECT_EQ(StringTable::Main().language(), "es");
    EXPECT_EQ(sound->text, "Sonido") << "the label followed the language";
    EXPECT_EQ(prefs.GetString(LanguageSetting::Key), "es");
    // Read through the same call that picks the language at a start, so the stored value must also
    // be one that it accepts.
    EXPECT_EQ(LanguageSetting::Chosen(prefs), "es");
    // The choice goes round in a circle, and the step after Spanish is English again.
    TapOn(*settings->languageBtn->GetComponent<RectTransform>());
    Frame();  // the labels take their text when they are next drawn
    EXPECT_EQ(sound->text, "Sound") << "and round again to English";
    // The string table and the main store are process-wide, and the store here is a local
    // variable, so both are put back before the test ends.
    StringTable::Main().Reset();
    PreferenceStore::SetMain(nullptr);
}

}  // namespace
