// The stored form of the progress, lists of any length, the magic helper cleared on load, and
// an unreadable "Progress" text kept instead of lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/progress/DataExtensions.h"
#include "core/progress/SaveLoadService.h"
#include "flow/factory/GameFactory.h"
#include "flow/levels/LevelLoadService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Log.h"
#include "support/FakeStaticData.h"

using namespace game;

namespace {

// Follows the player's progress from memory to JSON text, into a preference store and back, and on
// to the state that enters the saved level. The storage tests use a real store in a temporary
// directory, while small fakes replace the save, level and effects services where only the calls
// count. The factory test covers which progress watchers survive a cleanup. The text here is a new
// progress in full, so a renamed or reordered field or a changed default makes its test fail.
const char* kNewProgress =
    R"({"levelData":{"levelDataIndex":0,"levelLoopIndex":1},"metaData":{"money":0.0,"guideShowed":false,"gotMagicHelper":false},"settingsData":{"soundsOn":true,"hapticsOn":true,"musicOn":true},"relationshipData":{"stageIndex":0,"fill":0.0},"homeData":{"homeOpened":false,"lastOpenedPosition":{"x":0.0,"y":0.0,"z":0.0},"roomsData":[]},"petsData":{"pets":[]},"shopData":{"categories":[]},"rewardData":{"rewardIndex":0,"rewardFill":0.0,"items":[]},"outfitData":{"clothes":[]}})";

TEST(ProgressFormTest, NewProgressWritesTheBoundTextAndReadsItBackEqual) {
    PlayerProgress fresh;
    EXPECT_EQ(DataExtensions::ToJson(fresh), kNewProgress);
    std::vector<std::string> problems;
    auto read = DataExtensions::ToDeserialized<PlayerProgress>(kNewProgress, problems);
    ASSERT_TRUE(read.has_value()) << (problems.empty() ? "" : problems.front());
    // Writing the tree out again compares all of it at once, without a check per field.
    EXPECT_EQ(DataExtensions::ToJson(*read), kNewProgress);
}

TEST(ProgressFormTest, ListsOfAnyLengthSurviveAndEnumsAreIntegers) {
    for (size_t n : {0u, 1u, 3u}) {
        PlayerProgress p;
        for (size_t i = 0; i < n; ++i) {
            // The inner lists grow as well: item i holds i entries, so n = 3 covers inner lengths
            // 0, 1 and 2.
            p.petsData.pets.push_back({PetID::Turtle, std::vector<int>(i, 2), SkinColorType::TrueBlue, i % 2 == 0});
            p.outfitData.clothes.push_back({OutfitType::Vampire, ClothCategory::Shoes, static_cast<int>(i)});
            RoomSaveData room;
            room.objects.resize(i, ObjectItemSaveData{HomeItemID::Sofa, true, 12.5f, 1});
            p.homeData.roomsData.push_back(room);
        }
        p.metaData.money = 1234.56f;
        const std::string text = DataExtensions::ToJson(p);
        std::vector<std::string> problems;
        auto back = DataExtensions::ToDeserialized<PlayerProgress>(text, problems);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(DataExtensions::ToJson(*back), text) << n << " items";
        EXPECT_EQ(back->petsData.pets.size(), n);
        // 1234.56 has no exact float form, so the text must carry enough digits to lead back to
        // the very same float.
        EXPECT_EQ(back->metaData.money, 1234.56f) << "floats read back exactly";
        if (n > 0) {
            EXPECT_NE(text.find("\"type\":11"), std::string::npos) << "OutfitType::Vampire stored as 11";
        }
        // Room i holds i objects, so with n = 1 the only room is empty; a Sofa first appears in
        // the second room.
        if (n > 1) {
            EXPECT_NE(text.find("\"id\":21"), std::string::npos) << "HomeItemID::Sofa stored as 21";
        }
    }
}

TEST(ProgressFormTest, TextsFromOtherVersionsKeepWhatTheyHave) {
    std::vector<std::string> problems;
    auto p = DataExtensions::ToDeserialized<PlayerProgress>(
        R"({"levelData":{"levelDataIndex":4,"futureField":1},"extra":true})", problems);
    // Neither unknown keys, nested or at the top level, nor missing sections make the read fail.
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->levelData.levelDataIndex, 4);
    EXPECT_EQ(p->levelData.levelLoopIndex, 1) << "missing keys keep their defaults";
}

class SaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; the directory is removed
        // first in case an earlier process with the same id left one behind.
        dir = std::filesystem::temp_directory_path() / ("stylesprint-core-saveload-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        store = std::make_unique<engine::PreferenceStore>(dir);
        // The save service is not handed the store; it reaches it as the main one, so this has to
        // be set before a test loads or saves.
        engine::PreferenceStore::SetMain(store.get());
    }
    void TearDown() override {
        // The main pointer is cleared before the store it points to is destroyed, and the files go
        // last, once no store uses them.
        engine::PreferenceStore::SetMain(nullptr);
        store.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::PreferenceStore> store;
    PersistentProgressService progressService;
    AssetProvider assets;
    GameFactory factory{&assets, nullptr};
    // Members are built in the order they are declared, so the objects whose addresses are passed
    // here and to the factory stand above their users.
    SaveLoadService saveLoad{&progressService, &factory};
};

TEST_F(SaveLoadTest, NothingStoredGivesNoProgressAndASaveStoresTheTree) {
    EXPECT_EQ(saveLoad.LoadProgress(), nullptr);
    auto p = std::make_unique<PlayerProgress>();
    p->levelData.levelDataIndex = 7;
    // The progress service takes over the tree, leaving p empty, and SaveProgress writes what that
    // service holds.
    progressService.SetProgress(std::move(p));
    saveLoad.SaveProgress();
    auto back = saveLoad.LoadProgress();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->levelData.levelDataIndex, 7);
}

TEST_F(SaveLoadTest, UnreadableProgressIsKeptAndOnlyItsBadFieldsAreLost) {
    // Two kinds of damage: this text is valid JSON with a string where a number belongs, while the
    // next one breaks off and cannot be parsed at all.
    const std::string damaged = R"({"levelData":{"levelDataIndex":"seven","levelLoopIndex":9}})";
    const std::string notJson = "{\"levelData\": {";
    store->SetString(SaveLoadService::ProgressKey, damaged);
    auto log = engine::Log::CaptureForTests();
    std::unique_ptr<PlayerProgress> partly = saveLoad.LoadProgress();
    ASSERT_NE(partly, nullptr) << "one wrongly typed field must not reset the player";
    EXPECT_EQ(partly->levelData.levelDataIndex, 0) << "the bad field takes its default";
    EXPECT_EQ(partly->levelData.levelLoopIndex, 9) << "the field beside it keeps its stored value";
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "levelData.levelDataIndex"));
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Progress.unreadable"));
    // The damaged text is kept whole under its own key, although part of it could be read.
    EXPECT_EQ(store->GetString("Progress.unreadable"), damaged);

    // A text that is not JSON starts on new progress; it does not overwrite the first one kept.
    store->SetString(SaveLoadService::ProgressKey, notJson);
    // Null stands for no usable progress, the same answer as when nothing is stored.
    EXPECT_EQ(saveLoad.LoadProgress(), nullptr);
    EXPECT_EQ(store->GetString("Progress.unreadable"), damaged);
    // The first key is already taken, so the second text gets a numbered one.
    EXPECT_EQ(store->GetString("Progress.unreadable.2"), notJson);

    // Both are on disk before anything saves a new "Progress".
    engine::PreferenceStore reopened(dir);
    // A second store over the same directory can only know what has been written to disk, and no
    // explicit save was made in this test.
    EXPECT_EQ(reopened.GetString("Progress.unreadable.2"), notJson);
}

class NoSaves final : public ISaveLoadService {
public:
    std::unique_ptr<PlayerProgress> stored;
    void SaveProgress() override {}
    // The stored progress is moved out, so a second call would return null.
    std::unique_ptr<PlayerProgress> LoadProgress() override { return std::move(stored); }
};

class RecordingLevels final : public ILevelLoadService {
public:
    // -1 means that no level was entered, which tells a missing call from entering level 0.
    int entered = -1;
    int LevelLoopIndex() const override { return 1; }
    int LevelIndex() const override { return 0; }
    int LevelCycleIndex() const override { return 1; }
    bool HomeLevelOpened() const override { return false; }
    void NextLevel(bool) override {}
    void Restart() override {}
    void GoToScene(LevelType) override {}
    bool HasToOpenHome() override { return false; }
    void EnterProgressLevel(int levelIndex) override { entered = levelIndex; }
    LevelType NextLevelType() override { return LevelType::Regular; }
    void ForceNextLevel(LevelType) override {}
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress&) override {}
};

TEST(LoadProgressStateTest, StoredMagicHelperReadsBackFalseAndTheSavedLevelIsEntered) {
    PersistentProgressService progressService;
    NoSaves saves;
    saves.stored = std::make_unique<PlayerProgress>();
    // The flag is set in the stored tree, so the false expected below can only come from the
    // loading state.
    saves.stored->metaData.gotMagicHelper = true;
    RecordingLevels levels;
    fakes::FakeStaticData data;
    LoadProgressState state(nullptr, &progressService, &saves, &data, &levels);
    // Enter fetches the progress from the saves, hands it to the progress service and enters the
    // level it names, all within this call.
    state.Enter();
    ASSERT_NE(progressService.Progress(), nullptr);
    EXPECT_FALSE(progressService.Progress()->metaData.gotMagicHelper);
    // The stored tree has the default levelDataIndex of 0, so 0 in place of -1 shows that the call
    // was made.
    EXPECT_EQ(levels.entered, 0);
}

}  // namespace

namespace {

// Only the clean-ups are counted. Spawning does nothing and gives no effect back, which is enough
// as the factory is only asked to clean up.
class CountingFx final : public game::IFXService {
public:
    int cleanUps = 0;
    void PoolStartFXs() override {}
    void CleanUp() override { ++cleanUps; }
    void SpawnFX(game::FxEnum, const engine::Vector3&, float) override {}
    void SpawnFX(game::FxEnum, const engine::Vector3&, const engine::Quaternion&, float) override {}
    void SpawnFX(game::FxEnum, const engine::Vector3&, engine::Transform*, float) override {}
    void SpawnRandomFX(const std::vector<game::FxEnum>&, const engine::Vector3&, float) override {}
    void SpawnRandomFX(const std::vector<game::FxEnum>&, const engine::Vector3&, engine::Transform*, float) override {}
    engine::ParticleSystem* SpawnForeignFX(game::FxEnum, const engine::Vector3&) override { return nullptr; }
    engine::ParticleSystem* SpawnForeignFX(game::FxEnum, const engine::Vector3&, engine::Transform*) override {
        return nullptr;
    }
};

// Implements both loading and updating, so the factory can list it as a reader and as a writer.
class Watcher final : public game::ISavedProgress {
public:
    void LoadProgress(game::PlayerProgress&) override {}
    void UpdateProgress(game::PlayerProgress&) override {}
};

TEST(GameFactoryTest, CleanupForgetsTheLevelsWatchersKeepsThePersistentOnesAndClearsTheEffects) {
    game::AssetProvider assets;
    CountingFx fx;
    game::GameFactory factory(&assets, &fx);
    Watcher level, persistent;
    // The factory is given plain addresses, so both watchers have to stay alive for as long as it
    // may use them.
    factory.Register(&level);
    factory.RegisterPersistent(&persistent);
    // One and not two: the persistent watcher goes on a list of its own, which is why the cleanup
    // can empty this one completely.
    ASSERT_EQ(factory.ProgressWriters().size(), 1u) << "a reader that also writes is a writer";
    factory.Cleanup();
    EXPECT_TRUE(factory.ProgressReaders().empty());
    EXPECT_TRUE(factory.ProgressWriters().empty());
    EXPECT_EQ(factory.ProgressPersistentWriters().size(), 1u);
    EXPECT_EQ(fx.cleanUps, 1) << "the pooled effects of the unloaded scene are dropped";
}

}  // namespace
