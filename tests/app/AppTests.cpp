// The whole application, headless and in-process: command line, a clean quit after N frames,
// saving on quit, a damaged preference file, and the shipped content passing its checks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "core/progress/DataExtensions.h"
#include "core/progress/PlayerProgress.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/devtools/DevPanel.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Log.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Gives each test its own data folder and a set of options for a short headless run. A test
// adjusts options, calls RunApp, and then checks the result or reopens what the run left in dir.
// Runs within one test share that folder, which is how the restart tests carry progress from one
// run to the next.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        // The pid keeps two test runs on one machine (two builds, two checkouts) out of each other's way.
        dir =
            fs::temp_directory_path() / ("stylesprint-app-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a killed run with the same pid may have left. The folder is not created
        // again here, so a test that puts a file in it before the run must create it first.
        fs::remove_all(dir);
        options.headless = true;
        options.dataDir = dir;
        options.assetsDir = STYLESPRINT_ASSETS;
        // A short, fixed run is enough for the start-up tests. The autoplay tests set -1 instead
        // and let the number of levels end the run.
        options.frames = 30;
        options.seed = 1;
        options.logLevel = "warn";
    }
    void TearDown() override {
        fs::remove_all(dir);
        // The application's state is global to the process, so it is reset on both sides of a test
        // to keep handlers and state from reaching the next one.
        Application::ResetForTests();
    }

    app::AppOptions options;
    fs::path dir;
};

TEST_F(AppTest, CommandLineContract) {
    const char* argv[] = {"stylesprint", "--headless", "--frames",    "5",     "--seed",     "42",    "--scene",
                          "Init",        "--offline",  "--log-level", "debug", "--data-dir", "/tmp/x"};
    app::AppOptions parsed;
    // An empty result means the command line was accepted and the game may run; a value is the
    // exit code to leave with. The count of 13 must match the entries of argv, the program's name
    // included.
    EXPECT_FALSE(app::ParseCommandLine(13, const_cast<char**>(argv), parsed).has_value());
    EXPECT_TRUE(parsed.headless);
    EXPECT_EQ(parsed.frames, 5);
    ASSERT_TRUE(parsed.seed.has_value());
    EXPECT_EQ(*parsed.seed, 42u);
    EXPECT_TRUE(parsed.offline);
    EXPECT_EQ(parsed.logLevel, "debug");
    EXPECT_EQ(parsed.dataDir, fs::path("/tmp/x"));

    const char* bad[] = {"stylesprint", "--log-level", "loud"};
    app::AppOptions ignored;
    // An unknown log level is refused rather than replaced by a default.
    auto code = app::ParseCommandLine(3, const_cast<char**>(bad), ignored);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}

TEST_F(AppTest, TheDeveloperPanelsFlagsExistOnlyInDeveloperBuilds) {
    const char* argv[] = {"stylesprint", "--dev-panel", "--dev-select", "Player"};
    app::AppOptions parsed;
    const auto code = app::ParseCommandLine(4, const_cast<char**>(argv), parsed);
    // The same test runs in both kinds of build, and the panel's availability picks which half of
    // the contract is checked.
    if (DevPanel::Available()) {
        EXPECT_FALSE(code.has_value());
        EXPECT_TRUE(parsed.devPanel);
        EXPECT_EQ(parsed.devSelect, "Player");
    } else {
        // A release build has no switch that opens a panel: the flags are refused.
        ASSERT_TRUE(code.has_value());
        EXPECT_NE(*code, 0);
        EXPECT_FALSE(parsed.devPanel);
    }
}

TEST_F(AppTest, WindowSizeIsWidthByHeightAndAnythingElseIsRefused) {
    const char* wide[] = {"stylesprint", "--window", "1000x560"};
    app::AppOptions parsed;
    EXPECT_FALSE(app::ParseCommandLine(3, const_cast<char**>(wide), parsed).has_value());
    EXPECT_EQ(parsed.windowWidth, 1000);
    EXPECT_EQ(parsed.windowHeight, 560);
    // Covers a missing separator, a missing height or width, a zero, a negative number, trailing
    // text and a plain word.
    for (const char* size : {"1000", "1000x", "x560", "0x560", "1000x-5", "1000x560x2", "big"}) {
        SCOPED_TRACE(size);
        const char* bad[] = {"stylesprint", "--window", size};
        app::AppOptions refused;
        const auto code = app::ParseCommandLine(3, const_cast<char**>(bad), refused);
        ASSERT_TRUE(code.has_value());
        EXPECT_NE(*code, 0);
        // In "1000x" and "1000x-5" the width alone reads well, so this also catches a parser that
        // stores the width before it has accepted the height.
        EXPECT_EQ(refused.windowWidth, 540) << "a refused size leaves the default";
    }
}

TEST_F(AppTest, RunsTheRequestedFramesThenQuitsWithTheNotification) {
    int quits = 0;
    // The subscription is held in a local so that it lasts through the run. The handler counts
    // rather than sets a flag, so a notification raised twice fails the test as well.
    Subscription s = Application::OnQuitting.Subscribe([&] { ++quits; });
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    EXPECT_EQ(result.finalScene, "Runner") << "the saved level's scene is loaded after Init";
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(fs::exists(dir / "log.txt"));
}

TEST_F(AppTest, UnknownStartSceneIsAnErrorNotACrash) {
    options.scene = "NoSuchScene";
    // Code 2 is distinct from the 1 that a failed last save gives.
    EXPECT_EQ(app::RunApp(options).exitCode, 2);
}

TEST_F(AppTest, DamagedPreferenceFileIsMovedAsideAndTheGameStarts) {
    // The folder must exist before the file can be written. The text stops inside a string, so it
    // cannot be parsed as JSON.
    fs::create_directories(dir);
    { std::ofstream(dir / "prefs.json") << "{\"Progress\": \"half"; }
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.frames, 30);
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // A match at position 0 means the name starts with this prefix; whatever follows it is
        // left open.
        if (entry.path().filename().string().rfind("prefs.json.damaged", 0) == 0) movedAside = true;
    }
    EXPECT_TRUE(movedAside) << "the damaged file is kept aside, never deleted";
}

TEST_F(AppTest, ValuesWrittenDuringARunAreSavedOnQuit) {
    // A value set by the game before quitting must be on disk afterwards.
    Subscription s = Application::OnQuitting.Subscribe([] { PreferenceStore::Main().SetInt("LaunchCount", 3); });
    // The value is set while the quit notification is being raised, so this passes only if the
    // preferences are written after the handlers have run.
    ASSERT_EQ(app::RunApp(options).exitCode, 0);
    // A second store on the same folder reads the file itself, not the values the running game
    // held in memory.
    PreferenceStore reopened(dir);
    EXPECT_EQ(reopened.GetInt("LaunchCount"), 3);
}

// The stored progress after a run, read back.
game::PlayerProgress StoredProgress(const fs::path& dir) {
    // Opens its own store, so the caller sees what reached the disk.
    PreferenceStore store(dir);
    std::vector<std::string> problems;
    auto progress = game::DataExtensions::ToDeserialized<game::PlayerProgress>(store.GetString("Progress"), problems);
    EXPECT_TRUE(progress.has_value()) << (problems.empty() ? "no Progress stored" : problems.front());
    // With nothing readable stored, the test is already marked as failed, and default progress
    // lets the caller finish its checks instead of reading an empty optional.
    return progress.value_or(game::PlayerProgress{});
}

TEST_F(AppTest, FirstRunWalksTheStatesIntoTheGameLoopAndStoresNewProgressOnQuit) {
    auto log = Log::CaptureForTests();
    ASSERT_EQ(app::RunApp(options).exitCode, 0);
    // These err entries are the normal trace of the states, not failures: the same run must exit
    // with 0.
    EXPECT_TRUE(log.Contains(spdlog::level::err, "LoadProgressState: Enter"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "GameStateMachine: Enter game::LoadLevelState Runner"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "LoadLevelState: Enter Runner"));
    EXPECT_TRUE(log.Contains(spdlog::level::info, "GameLoopState: level 1"));

    const game::PlayerProgress progress = StoredProgress(dir);
    // The data index counts from 0 and the loop index from 1, so the first level is 0 and 1, and
    // the fourth is 3 and 4.
    EXPECT_EQ(progress.levelData.levelDataIndex, 0);
    EXPECT_EQ(progress.levelData.levelLoopIndex, 1);
    EXPECT_GT(progress.metaData.money, 0.f) << "start money from the meta settings";
    EXPECT_EQ(progress.homeData.roomsData.size(), 3u) << "one saved room per configured room";
    EXPECT_TRUE(progress.homeData.roomsData[0].opened);
    ASSERT_EQ(progress.shopData.categories.size(), 2u);
    EXPECT_TRUE(progress.shopData.categories[0].items[0].unlocked);
    EXPECT_FALSE(progress.shopData.categories[0].items[1].unlocked);
}

TEST_F(AppTest, SecondRunContinuesFromTheStoredProgressWithoutTheMagicHelper) {
    // The first run exists only to store valid progress, which is then edited instead of being
    // built by hand.
    ASSERT_EQ(app::RunApp(options).exitCode, 0);
    {
        PreferenceStore store(dir);
        game::PlayerProgress progress = StoredProgress(dir);
        progress.levelData.levelDataIndex = 3;  // a pet level
        progress.levelData.levelLoopIndex = 4;
        // Set to true on purpose, since otherwise finding it false after the second run would
        // prove nothing.
        progress.metaData.gotMagicHelper = true;
        store.SetString("Progress", game::DataExtensions::ToJson(progress));
        // No application is quitting here to write the preferences, so the edit is saved
        // explicitly. The store then goes out of scope before the second run opens the same file.
        ASSERT_TRUE(store.Save());
    }
    auto log = Log::CaptureForTests();
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.finalScene, "PetRunner");
    EXPECT_TRUE(log.Contains(spdlog::level::err, "LoadLevelState: Enter PetRunner"));
    const game::PlayerProgress progress = StoredProgress(dir);
    EXPECT_EQ(progress.levelData.levelDataIndex, 3);
    EXPECT_EQ(progress.levelData.levelLoopIndex, 4);
    EXPECT_FALSE(progress.metaData.gotMagicHelper);
}

TEST_F(AppTest, ALevelSceneStartedDirectlyBootsTheWholeGame) {
    // The data folder is empty, so the new progress points at the first level, whose scene is
    // Runner. The scene named here is therefore not the one the run ends in.
    options.scene = "PetRunner";
    auto log = Log::CaptureForTests();
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "LoadProgressState: Enter"));
    EXPECT_EQ(result.finalScene, "Runner") << "Init is loaded, then the saved level's own scene";
    // Counting the entries catches a second start of the state machine, which a plain Contains
    // would miss.
    EXPECT_EQ(log.Count(spdlog::level::err, "LoadProgressState: Enter"), 1u) << "one bootstrapper only";
}

TEST_F(AppTest, AutoplayPlaysLevelsThroughToContinueOrRetryAndSavesWhatWasEarned) {
    options.frames = -1;
    options.autoplay = true;
    options.levels = 3;
    const app::AppResult result = app::RunApp(options);
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.levels, 3);
    // Holds because no house visit falls among these three levels; a visit counts as a level but
    // has none of the three outcomes.
    EXPECT_EQ(result.won + result.lost + result.died, 3);
    EXPECT_GE(result.won, 1) << "the first level is a free-choice run, won at the finish";
    EXPECT_GT(result.frames, 0);
    const game::PlayerProgress progress = StoredProgress(dir);
    // New progress starts at 1, so a single win is enough to reach 2.
    EXPECT_GE(progress.levelData.levelLoopIndex, 2) << "a won level moves the loop on";
    EXPECT_TRUE(progress.metaData.guideShowed);
    // New progress starts with the meta settings' start money (100); pickups on the road add to it.
    EXPECT_GT(progress.metaData.money, 100.f);
}

// The after-win offers: every other win takes the roulette's rewarded ad, the others decline it;
// each pay-out is the level's reward times the multiplier, and what was stored is the start money
// plus everything the levels brought, pay-outs included.
TEST_F(AppTest, AutoplayTakesTheRouletteOnSomeWinsAndTheStoredMoneyAddsUp) {
    options.frames = -1;
    options.autoplay = true;
    options.levels = 12;
    options.seed = 3;
    const app::AppResult result = app::RunApp(options);
    ASSERT_EQ(result.exitCode, 0);
    // One pay-out per win, in the order of the wins; the pairing of levels and pay-outs below
    // relies on this.
    ASSERT_EQ(result.payouts.size(), static_cast<size_t>(result.won));
    int multiplied = 0;
    for (const game::AutoplayPayout& payout : result.payouts) {
        EXPECT_GT(payout.reward, 0.f);
        // A declined roulette has multiplier 1 and pays the plain reward; a reward of 50 with
        // multiplier 3 must pay 150.
        EXPECT_FLOAT_EQ(payout.paid, payout.reward * static_cast<float>(payout.multiplier)) << payout.ToLine();
        EXPECT_TRUE(payout.multiplier == 1 || payout.multiplier == 2 || payout.multiplier == 3 ||
                    payout.multiplier == 5)
            << payout.ToLine();
        if (payout.multiplier > 1) ++multiplied;
    }
    // This and the next check make sure that the run went through both branches, so the sums below
    // cover multiplied and plain pay-outs alike.
    EXPECT_GT(multiplied, 0) << "some wins take the ad";
    EXPECT_LT(multiplied, static_cast<int>(result.payouts.size())) << "and some decline it";
    float earned = 0.f;
    size_t win = 0;
    for (const game::AutoplayLevel& level : result.playedLevels) {
        earned += level.money;
        if (level.outcome != "won") continue;
        // Stops before the index can run past the pay-outs, as it moves on with each won level.
        // Lost levels and house visits skip it but still add their money to the sum.
        ASSERT_LT(win, result.payouts.size());
        EXPECT_GE(level.money, result.payouts[win++].paid) << "a won level brings at least its pay-out";
    }
    const game::PlayerProgress progress = StoredProgress(dir);
    EXPECT_FLOAT_EQ(progress.metaData.money, 100.f + earned);
    // Checks the same total from the other end: the balance noted at the last pay-out plus what
    // came later.
    EXPECT_FLOAT_EQ(
        progress.metaData.money, result.payouts.back().balance + [&] {
            // What the levels left after the last pay-out brought (a house visit brings nothing).
            float after = 0.f;
            size_t wins = 0;
            for (const game::AutoplayLevel& level : result.playedLevels) {
                // Tested before the win is counted, so the last won level is not added: its money
                // is already in the balance. With won, lost, won, lost and two pay-outs, the count
                // reaches 2 after the third level and only the fourth is added.
                if (wins == result.payouts.size()) after += level.money;
                if (level.outcome == "won") ++wins;
            }
            return after;
        }());
}

// Played as a player would: on the first menu where the balance covers a dance for sale, the
// shop is opened from the menu's button, the dance bought (which chooses it) and the shop closed;
// every win after that dances it, and a second run on the stored progress still does.
TEST_F(AppTest, ADanceBoughtInTheShopIsDancedAtEveryLaterWinAlsoAfterARestart) {
    options.frames = -1;
    options.autoplay = true;
    options.autoplayShop = true;
    options.levels = 6;
    options.seed = 3;
    const app::AppResult first = app::RunApp(options);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(first.boughtDance, 1) << "the first dance for sale is the second of the page";
    ASSERT_EQ(first.winDances.size(), static_cast<size_t>(first.won));
    // Before the purchase she dances the free dance, after it the bought one (a pet level's win
    // has no dance).
    auto bought = std::find(first.winDances.begin(), first.winDances.end(), "WinDance2");
    // Asserted because the loops below would otherwise compare only the free dance and still pass.
    ASSERT_NE(bought, first.winDances.end()) << "a win after the purchase";
    // Unlike the next loop, this one does not accept "(none)", so a level order that puts a pet
    // level's win before the purchase would fail here.
    for (auto it = first.winDances.begin(); it != bought; ++it) EXPECT_EQ(*it, "WinDance1");
    for (auto it = bought; it != first.winDances.end(); ++it) EXPECT_TRUE(*it == "WinDance2" || *it == "(none)") << *it;

    game::PlayerProgress stored = StoredProgress(dir);
    const game::ShopCategorySaveData* dances = stored.shopData.CategorySaveData(game::ShopCategory::DanceAnimation);
    ASSERT_NE(dances, nullptr);
    // The same index as boughtDance: buying must also have selected the dance, and the unlocked
    // flag is checked separately below.
    EXPECT_EQ(dances->selectedSkin, 1);
    ASSERT_GE(dances->items.size(), 2u);
    EXPECT_TRUE(dances->items[1].unlocked);

    // Resets the process for a second start but leaves the folder alone, so the next run continues
    // from the stored purchase. The options keep autoplayShop on, so buying nothing is a real
    // result.
    Application::ResetForTests();
    options.levels = 2;
    const app::AppResult second = app::RunApp(options);
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.boughtDance, -1) << "the one dance still locked is won by an ad, not bought";
    // Without a win the loop below would pass with nothing compared.
    ASSERT_FALSE(second.winDances.empty());
    for (const std::string& dance : second.winDances) EXPECT_TRUE(dance == "WinDance2" || dance == "(none)") << dance;
}

// Content changed after the build-time check: a road template cut short. The game names the file
// and plays on with the next level instead of sitting in a level with no road.
TEST_F(AppTest, AutoplayPlaysOnPastALevelWhoseRoadTemplateIsDamaged) {
    const fs::path assets = dir / "assets";
    // The recursive copy creates the assets folder but not its parent, so dir has to exist first.
    fs::create_directories(dir);
    fs::copy(STYLESPRINT_ASSETS, assets, fs::copy_options::recursive);
    const fs::path road = assets / "Templates" / "Levels" / "Level 02.json";
    // Cuts the copy, never the shipped file: a template of 9000 bytes keeps its first 3000, which
    // leaves its JSON unfinished.
    fs::resize_file(road, fs::file_size(road) / 3);
    options.assetsDir = assets;
    // Kept beside the copied assets, so that the run's own files do not mix with the content.
    options.dataDir = dir / "data";
    options.frames = -1;
    options.autoplay = true;
    options.levels = 6;
    auto log = Log::CaptureForTests();
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.levels, 6) << "every level asked for was played and left";
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Templates/Levels/Level 02")) << "the file at fault is named";
    EXPECT_FALSE(log.Contains(spdlog::level::err, "FaultNotice: ")) << "and shown on screen";
}

TEST_F(AppTest, AHeadlessRunWhoseLastSaveFailedExitsNonZero) {
    fs::create_directories(dir);
    // A regular file stands where a parent folder is needed, so the data folder cannot be created,
    // whatever rights the user running the test has.
    std::ofstream(dir / "file") << "not a directory";
    options.dataDir = dir / "file" / "data";
    options.frames = -1;
    options.autoplay = true;
    options.levels = 1;
    const app::AppResult result = app::RunApp(options);
    EXPECT_EQ(result.levels, 1) << "the game plays on without its store";
    // The failed save must show in the exit code, or a script running the game would take the lost
    // progress for a success.
    EXPECT_EQ(result.exitCode, 1);
}

// Needs no run of the game, so it does without the fixture.
TEST(ShippedContentTest, EveryAssetPassesItsChecks) {
    // CheckAll takes no arguments and works from global state, so the asset root and both modules
    // are set up before it.
    Resources::SetRoot(STYLESPRINT_ASSETS);
    RegisterEngineModule();
    game::RegisterGameModule();
    const AssetCatalog::Report report = AssetCatalog::CheckAll();
    // A wrong root that yields no assets would also yield no problems, so an empty check must not
    // pass.
    EXPECT_GT(report.assets, 0u);
    // Reports each problem as its own failure, so one run lists them all instead of stopping at
    // the first.
    for (const auto& line : report.problems) ADD_FAILURE() << line;
}

}  // namespace
