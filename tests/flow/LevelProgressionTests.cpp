// Which level and scene come next: the first pass in order, the later passes without pet
// levels or a repeat, the cycle count, the home opening once, and the counters kept by
// restarts and forced scenes.
#include <gtest/gtest.h>

#include <set>

#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "flow/levels/LevelLoadService.h"
#include "platform/assets/Resources.h"
#include "support/FakeStaticData.h"

using namespace game;

namespace {

// Six levels: Regular, PetGrow, Regular, Regular, PetCustomize, Regular.
LevelsStorage SixLevels(bool randomAfterLoop = false) {
    LevelsStorage storage;
    for (int i = 0; i < 6; ++i) storage.levels.emplace_back("Levels/L" + std::to_string(i));
    storage.randomAfterLoop = randomAfterLoop;
    storage.openHomeAfter = 3;
    return storage;
}

ScenesData Scenes() {
    ScenesData s;
    s.scenesData = {{"Runner", {LevelType::Regular}, LevelType::None, true},
                    {"PetRunner", {LevelType::PetGrow, LevelType::PetCustomize}, LevelType::None, true},
                    {"Home", {LevelType::HomeBuild}, LevelType::None, false}};
    return s;
}

class CountingSaves final : public ISaveLoadService {
public:
    int saves = 0;
    void SaveProgress() override { ++saves; }
    std::unique_ptr<PlayerProgress> LoadProgress() override { return nullptr; }
};

class LevelProgressionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/core"); }
    void TearDown() override { engine::Resources::Clear(); }
};

class LevelLoadServiceTest : public LevelProgressionTest {
protected:
    void SetUp() override {
        LevelProgressionTest::SetUp();
        service = std::make_unique<LevelLoadService>(nullptr, &staticData, &saves);
        service->SetSceneEntryForTests([this](const std::string& scene) {
            entered.push_back(scene);
            activeScene = scene;
        });
        service->SetActiveSceneNameForTests([this] { return activeScene; });
        service->LoadProgress(progress);
    }

    LevelsStorage levels = SixLevels();
    ScenesData scenes = Scenes();
    fakes::FakeStaticData staticData = [this] {
        fakes::FakeStaticData d;
        d.levels = &levels;
        d.scenes = &scenes;
        return d;
    }();
    CountingSaves saves;
    PlayerProgress progress;
    std::unique_ptr<LevelLoadService> service;
    std::vector<std::string> entered;
    std::string activeScene = "Runner";
};

TEST_F(LevelProgressionTest, FirstPassWalksTheListInOrder) {
    const LevelsStorage levels = SixLevels();
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(levels.GetNextIndex(index, index + 1), index + 1) << "loop index " << index + 1;
    }
    EXPECT_EQ(levels.GetNextIndex(5), 0) << "the one-argument form wraps";
}

TEST_F(LevelProgressionTest, AfterTheFirstPassPetLevelsAndTheCurrentLevelAreSkipped) {
    const LevelsStorage levels = SixLevels();
    // Candidates after the first pass leaving level k: the regular levels other than k, in order.
    struct Case {
        int current;
        int expected;
    };
    // Leaving `current`, the candidates are the regular levels other than it, in list order;
    // the one at position `current` is taken while that is below the count minus 1.
    const Case cases[] = {
        {0, 2},  // candidates 2,3,5: position 0
        {1, 2},  // candidates 0,2,3,5: position 1
        {2, 0},  // candidates 0,3,5: position 2 is not below 2, so the first
        {3, 0},  // candidates 0,2,5: past the end, so the first
        {5, 0},  // candidates 0,2,3: past the end, so the first
    };
    for (const Case& c : cases) {
        const int next = levels.GetNextIndex(c.current, 6);
        EXPECT_EQ(next, c.expected) << "leaving " << c.current;
        EXPECT_NE(next, c.current);
        EXPECT_EQ(levels.GetLevelType(next), LevelType::Regular);
    }
}

TEST_F(LevelProgressionTest, RandomAfterTheFirstPassNeverDrawsPetsOrTheCurrentLevel) {
    const LevelsStorage levels = SixLevels(/*randomAfterLoop=*/true);
    static int forced = 0;
    for (int current = 0; current < 6; ++current) {
        std::set<int> reached;
        for (forced = 0; forced < 3; ++forced) {
            reached.insert(levels.GetNextIndex(current, 12, [](int count) { return std::min(forced, count - 1); }));
        }
        for (int next : reached) {
            EXPECT_NE(next, current);
            EXPECT_EQ(levels.GetLevelType(next), LevelType::Regular);
        }
        EXPECT_EQ(reached.size(), 3u) << "every regular level but the current one can be drawn";
    }
}

TEST_F(LevelLoadServiceTest, NewPlayerAndCycleIndex) {
    EXPECT_EQ(service->LevelIndex(), 0);
    EXPECT_EQ(service->LevelLoopIndex(), 1);
    EXPECT_EQ(service->LevelCycleIndex(), 1);
    const std::pair<int, int> cycles[] = {{1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}};
    for (auto [loop, cycle] : cycles) {
        progress.levelData.levelLoopIndex = loop;
        EXPECT_EQ(service->LevelCycleIndex(), cycle) << "loop " << loop;
    }
}

TEST_F(LevelLoadServiceTest, IncrementedTransitionsAdvanceTheCountersAndPickTheSceneByType) {
    for (int i = 0; i < 5; ++i) service->NextLevel(true);
    EXPECT_EQ(service->LevelIndex(), 5);
    EXPECT_EQ(service->LevelLoopIndex(), 6);
    EXPECT_EQ(entered, (std::vector<std::string>{"PetRunner", "Runner", "Runner", "PetRunner", "Runner"}));
    EXPECT_EQ(saves.saves, 5);
    service->NextLevel(true);  // the after-loop path from level 5
    EXPECT_EQ(service->LevelIndex(), 0);
    EXPECT_EQ(service->LevelLoopIndex(), 7);
}

TEST_F(LevelLoadServiceTest, HomeOpensExactlyOnceAtItsLoopIndex) {
    progress.levelData.levelLoopIndex = 2;
    EXPECT_FALSE(service->HasToOpenHome());
    progress.levelData.levelLoopIndex = 3;
    EXPECT_TRUE(service->HasToOpenHome());
    EXPECT_TRUE(service->HomeLevelOpened());
    EXPECT_EQ(service->forcedNextLevel(), LevelType::HomeBuild);
    EXPECT_FALSE(service->HasToOpenHome());
    service->UpdateProgress(progress);
    EXPECT_TRUE(progress.homeData.homeOpened);
}

TEST_F(LevelLoadServiceTest, GoToSceneAndRestartKeepTheCountersAndRestartKeepsAForcedType) {
    service->GoToScene(LevelType::HomeBuild);
    EXPECT_EQ(entered.back(), "Home");
    EXPECT_EQ(service->LevelIndex(), 0);
    EXPECT_EQ(service->LevelLoopIndex(), 1);

    service->ForceNextLevel(LevelType::HomeBuild);
    service->Restart();
    EXPECT_EQ(entered.back(), "Home") << "a restart reloads the active scene";
    EXPECT_EQ(service->forcedNextLevel(), LevelType::HomeBuild);
    EXPECT_EQ(service->LevelLoopIndex(), 1);

    // Leaving the home with its done button: not incremental, so the counters stay and the
    // next level's own type decides the scene; the forced type is used up.
    service->NextLevel(true);
    EXPECT_EQ(entered.back(), "Home") << "the forced type still applied once";
    service->NextLevel(true);
    EXPECT_EQ(entered.back(), "Runner");
    EXPECT_EQ(service->LevelLoopIndex(), 1);
    EXPECT_EQ(service->forcedNextLevel(), LevelType::None);
}

TEST_F(LevelLoadServiceTest, NextLevelTypeDoesNotMoveTheCounters) {
    EXPECT_EQ(service->NextLevelType(), LevelType::PetGrow);
    EXPECT_EQ(service->LevelIndex(), 0);
    EXPECT_EQ(service->LevelLoopIndex(), 1);
}

TEST(ScenesDataTest, LookupsReturnTheFirstMatchOrTheirDefault) {
    const ScenesData scenes = Scenes();
    EXPECT_EQ(scenes.GetSceneName(LevelType::PetCustomize), "PetRunner");
    EXPECT_FALSE(scenes.GetSceneName(LevelType::None).has_value());
    EXPECT_EQ(scenes.GetLevelType("PetRunner"), LevelType::PetGrow) << "a scene's first type is its own";
    EXPECT_FALSE(scenes.GetLevelType("Init").has_value());
    EXPECT_EQ(scenes.AutoTransitionTo(LevelType::None), LevelType::Regular) << "unlisted types give Regular";
    EXPECT_TRUE(scenes.Incremental(LevelType::PetGrow));
    EXPECT_FALSE(scenes.Incremental(LevelType::HomeBuild));

    LevelsStorage levels;
    levels.levelsHint.push_back({LevelType::Regular, LevelTrackType::Double, "race", {}, "", ""});
    EXPECT_EQ(levels.GetLevelDescription(LevelType::Regular, LevelTrackType::Double), "race");
    const LevelHint none = levels.GetLevelHint(LevelType::PetGrow, LevelTrackType::Single);
    EXPECT_TRUE(none.description.empty() && none.loseDescription.empty() && none.winDescription.empty());
}

}  // namespace
