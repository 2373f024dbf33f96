// The shipped level list as a player meets it: a perfect run of a raced level meets every one of
// its goal's criteria (so it can be won outright), and after the first pass every level that is
// not a pet level can come back.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/App.h"
#include "core/data/LevelsStorage.h"
#include "core/progress/DataExtensions.h"
#include "core/progress/PlayerProgress.h"
#include "flow/GameModule.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr const char* kLevelList = "Gameplay/Level Builder/_LevelsStorage";

class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetForTests();
        Resources::SetRoot(STYLESPRINT_ASSETS);
        RegisterEngineModule();
        game::RegisterGameModule();
        dir =
            fs::temp_directory_path() / ("stylesprint-levels-" + std::to_string(::getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        fs::remove_all(dir.string() + "-new-player");
        Application::ResetForTests();
    }

    // A new player's progress, stored, then moved to the level at `index`; the new player is made
    // once and copied (each start of the game costs a content check).
    void PlaceProgressAt(int index) {
        const fs::path newPlayer = dir.string() + "-new-player";
        if (!fs::exists(newPlayer / "prefs.json")) MakeNewPlayer(newPlayer);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(newPlayer / "prefs.json", dir / "prefs.json");
        PreferenceStore store(dir);
        std::vector<std::string> problems;
        auto progress =
            game::DataExtensions::ToDeserialized<game::PlayerProgress>(store.GetString("Progress"), problems);
        ASSERT_TRUE(progress.has_value());
        progress->levelData.levelDataIndex = index;
        progress->levelData.levelLoopIndex = index + 1;
        progress->metaData.guideShowed = true;
        store.SetString("Progress", game::DataExtensions::ToJson(*progress));
        ASSERT_TRUE(store.Save());
    }

    void MakeNewPlayer(const fs::path& newPlayer) {
        fs::remove_all(newPlayer);
        app::AppOptions first;
        first.headless = true;
        first.dataDir = newPlayer;
        first.assetsDir = STYLESPRINT_ASSETS;
        first.frames = 3;
        first.seed = 1;
        first.logLevel = "warn";
        ASSERT_EQ(app::RunApp(first).exitCode, 0);
        Application::ResetForTests();
    }

    fs::path dir;
};

TEST_F(ShippedLevelsTest, APerfectRunMeetsEveryCriterionOfEachRacedLevel) {
    // Read before the runs: each run reloads the content, which drops what was loaded here.
    std::vector<int> raced;
    {
        const auto* levels = Resources::Load<game::LevelsStorage>(kLevelList);
        ASSERT_NE(levels, nullptr);
        for (int index = 0; index < levels->Count(); ++index) {
            const game::LevelBuilder* level = levels->GetLevelData(index);
            ASSERT_NE(level, nullptr) << index;
            if (level->metaData.IsOpponentLevel()) raced.push_back(index);
        }
    }
    ASSERT_FALSE(raced.empty());
    for (int index : raced) {
        PlaceProgressAt(index);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.assetsDir = STYLESPRINT_ASSETS;
        options.seed = 7;
        options.logLevel = "warn";
        options.autoplay = true;
        options.autoplaySkill = 1.f;
        options.levels = 1;
        const app::AppResult result = app::RunApp(options);
        ASSERT_EQ(result.exitCode, 0);
        ASSERT_EQ(result.playedLevels.size(), 1u) << "level " << index + 1;
        const game::AutoplayLevel& played = result.playedLevels.front();
        EXPECT_EQ(played.levelIndex, index);
        EXPECT_NE(played.outcome, "died") << "level " << index + 1 << ": " << played.deathCause;
        EXPECT_FLOAT_EQ(played.heroineRating, 100.f) << "level " << index + 1 << ": a criterion no gate can meet";
        EXPECT_LT(played.rivalRating, played.heroineRating + 1e-3f);
        Application::ResetForTests();
        fs::remove_all(dir);
    }
}

TEST_F(ShippedLevelsTest, AfterTheFirstPassEveryLevelButThePetLevelsComesBack) {
    const auto* levels = Resources::Load<game::LevelsStorage>(kLevelList);
    ASSERT_NE(levels, nullptr);
    const int count = levels->Count();
    // Every draw the after-loop rule can make, from every level it can reach, starting where the
    // first pass ends.
    static int forced = 0;
    std::set<int> reached, open = {count - 1};
    while (!open.empty()) {
        const int from = *open.begin();
        open.erase(open.begin());
        for (forced = 0; forced < count; ++forced) {
            const int next = levels->GetNextIndex(from, count, [](int n) { return std::min(forced, n - 1); });
            if (reached.insert(next).second) open.insert(next);
        }
    }
    for (int index = 0; index < count; ++index) {
        const bool pet = levels->GetLevelData(index) && levels->GetLevelData(index)->metaData.IsPetLevel();
        EXPECT_EQ(reached.count(index), pet ? 0u : 1u) << "level " << index + 1 << (pet ? " (a pet level)" : "");
    }
}

}  // namespace
