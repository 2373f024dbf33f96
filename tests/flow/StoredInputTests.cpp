// Bad stored inputs through the whole load path (the store's files on disk, the progress reader,
// the state that enters the saved level and the services that read the tree): for each kind of
// damage, what the player keeps, and that whatever could not be read is kept aside, not lost.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "core/progress/SaveLoadService.h"
#include "flow/factory/GameFactory.h"
#include "flow/levels/LevelLoadService.h"
#include "meta/RelationshipService.h"
#include "meta/ShopService.h"
#include "platform/assets/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Log.h"
#include "support/FakeStaticData.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// A prefs.json holding `progress` as the "Progress" text, as the game writes it.
std::string PrefsWith(const std::string& progress) { return nlohmann::json{{"Progress", progress}}.dump(2); }

// `extra` is pasted in just before the closing brace, so it must be empty or begin with a comma.
// Money is fixed at 250, which differs from the starting money of 100, so a test can tell a save
// that was read from a fresh start.
std::string Progress(int levelIndex, int loopIndex, const std::string& extra = "") {
    return R"({"levelData":{"levelDataIndex":)" + std::to_string(levelIndex) + R"(,"levelLoopIndex":)" +
           std::to_string(loopIndex) + R"(},"metaData":{"money":250.0})" + extra + "}";
}

std::string RandomBytes() {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(29);
    std::string bytes(600, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

struct StoredCase {
    const char* name;
    // An empty string still writes a file, of zero bytes; only nullopt leaves the file out.
    std::optional<std::string> file;    // prefs.json, absent when not given
    std::optional<std::string> backup;  // prefs.json.bak
    // What must survive:
    int levelIndex;
    int loopIndex;
    // 250 means the stored value was read, 100 that a new game was started, and 0 that the save
    // was read but its metaData was not an object.
    float money;
    int selectedSkin = 0;
    int stage = 0;
    // Whatever could not be read is kept aside (a damaged-file copy or "Progress.unreadable").
    bool keptAside = false;
};

// The two saves differ in both indices, 2 and 3 here against 1 and 2 in the backup, so the result
// shows which file was used. They stand before the table because it copies them while it is being
// initialised.
const std::string kGood = PrefsWith(Progress(2, 3));
const std::string kBackup = PrefsWith(Progress(1, 2));

// Values that can be read but lie out of range are corrected without being kept aside: level 99 of
// six becomes 0 and skin 99999 of three becomes 2. Values of the wrong type are kept aside: a loop
// index stored as "9" falls back to 1, not 9, while the level index and money survive. The
// oversized case pads the file with kMaxFileBytes spaces, so the text around them takes it past
// the limit.
const StoredCase kStoredCases[] = {
    {"a good store", kGood, std::nullopt, 2, 3, 250.f},
    {"a number stored as a string keeps every other field",
     PrefsWith(R"({"levelData":{"levelDataIndex":2,"levelLoopIndex":"9"},"metaData":{"money":250.0}})"), std::nullopt,
     2, 1, 250.f, 0, 0, true},
    {"an array where an object was keeps every other field",
     PrefsWith(R"({"levelData":{"levelDataIndex":2,"levelLoopIndex":3},"metaData":[250]})"), std::nullopt, 2, 3, 0.f, 0,
     0, true},
    {"a loop index at the largest int stays in range", PrefsWith(Progress(2, INT_MAX)), std::nullopt, 2, INT_MAX,
     250.f},
    {"a negative loop index is brought to 1", PrefsWith(Progress(2, -5)), std::nullopt, 2, 1, 250.f},
    {"a level index past the list starts the list again", PrefsWith(Progress(99, 3)), std::nullopt, 0, 3, 250.f},
    {"a negative level index starts the list again", PrefsWith(Progress(-3, 3)), std::nullopt, 0, 3, 250.f},
    {"a shop skin past the category is brought to its last item",
     PrefsWith(Progress(2, 3, R"(,"shopData":{"categories":[{"category":0,"selectedSkin":99999,"items":[]}]})")),
     std::nullopt, 2, 3, 250.f, 2},
    {"a negative shop skin is brought to the first item",
     PrefsWith(Progress(2, 3, R"(,"shopData":{"categories":[{"category":0,"selectedSkin":-1,"items":[]}]})")),
     std::nullopt, 2, 3, 250.f, 0},
    {"a relationship stage past the ladder is brought to its last stage",
     PrefsWith(Progress(2, 3, R"(,"relationshipData":{"stageIndex":999,"fill":0.5})")), std::nullopt, 2, 3, 250.f, 0,
     1},
    {"a Progress stored as an object is kept aside like a damaged file",
     R"({"Progress": {"levelData": {"levelDataIndex": 2}}, "LaunchCount": 4})", std::nullopt, 0, 1, 100.f, 0, 0, true},
    {"a truncated file falls back to the backup", kGood.substr(0, kGood.size() / 2), kBackup, 1, 2, 250.f, 0, 0, true},
    {"random bytes fall back to the backup", RandomBytes(), kBackup, 1, 2, 250.f, 0, 0, true},
    {"an empty file falls back to the backup", "", kBackup, 1, 2, 250.f, 0, 0, true},
    {"an oversized file falls back to the backup",
     R"({"pad": ")" + std::string(engine::PreferenceStore::kMaxFileBytes, ' ') + R"("})", kBackup, 1, 2, 250.f, 0, 0,
     true},
    {"the file and its backup both damaged start afresh and keep both aside", "{\"Progress\": \"{\\\"lev",
     "not json at all", 0, 1, 100.f, 0, 0, true},
};

// Drops the saves that LevelLoadService asks for, so NextLevel writes nothing through it. The
// progress under test is read by the real SaveLoadService instead.
class CountingStoredSaves final : public ISaveLoadService {
public:
    void SaveProgress() override {}
    std::unique_ptr<PlayerProgress> LoadProgress() override { return nullptr; }
};

class StoredInputTest : public ::testing::TestWithParam<StoredCase> {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(STYLESPRINT_TEST_ASSETS "/core");
        // The process id keeps test processes that run at the same time out of each other's files.
        // A folder left by an earlier process with the same id is removed before use.
        dir = fs::temp_directory_path() / ("stylesprint-stored-input-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int i = 0; i < 6; ++i) levels.levels.emplace_back("Levels/L" + std::to_string(i));
        // One scene takes all three level types, so the choice of scene cannot affect which level
        // is reported.
        scenes.scenesData = {
            {"Runner", {LevelType::Regular, LevelType::PetGrow, LevelType::PetCustomize}, LevelType::None, true}};
        meta.startMoney = 100.f;
        ShopCategoryData category;
        // Three items make 2 the last valid skin, and the two relationship stages below make 1 the
        // last valid stage.
        category.items.resize(3);
        shop.items.push_back(category);
        relationship.stages.resize(2);
        data.levels = &levels;
        data.scenes = &scenes;
        data.meta = &meta;
        data.shop = &shop;
        data.relationship = &relationship;
    }
    void TearDown() override {
        // The store is a local of the test body and is already destroyed here, so the global
        // pointer to it must be cleared.
        engine::PreferenceStore::SetMain(nullptr);
        engine::Resources::Clear();
        fs::remove_all(dir);
    }

    static void Write(const fs::path& path, const std::string& bytes) {
        // Binary mode keeps the damaged bytes exactly as given. The temporary stream closes at the
        // end of the statement, so the file is complete before the store opens the folder.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Files in the data directory whose name says they were kept aside.
    int KeptAsideFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            // The comparison adds 1 for a matching name and 0 otherwise.
            count += entry.path().filename().string().find(".damaged-") != std::string::npos;
        }
        return count;
    }

    fs::path dir;
    LevelsStorage levels;
    ScenesData scenes;
    MetaSettings meta;
    ShopData shop;
    RelationshipData relationship;
    fakes::FakeStaticData data;
};

// Follows one damaged store through the whole start: the files are written, the store is opened on
// them, the state loads the progress and enters a level, and the services then read the resulting
// tree. The checks look at the services' own values, because a skin or stage out of range is
// judged there against the shop and the ladder.
TEST_P(StoredInputTest, WhatMustSurviveSurvivesAndTheRestIsKeptAside) {
    const StoredCase& c = GetParam();
    if (c.file) Write(dir / "prefs.json", *c.file);
    if (c.backup) Write(dir / "prefs.json.bak", *c.backup);
    auto log = engine::Log::CaptureForTests();

    engine::PreferenceStore store(dir);
    // None of the services below is handed the store, so it has to be the main one before the
    // state loads anything.
    engine::PreferenceStore::SetMain(&store);
    PersistentProgressService progressService;
    AssetProvider assets;
    GameFactory factory{&assets, nullptr};
    SaveLoadService saveLoad{&progressService, &factory};
    CountingStoredSaves noSaves;
    LevelLoadService levelLoad(nullptr, &data, &noSaves);
    std::vector<std::string> entered;
    // Records the scene name in place of loading a scene. The callback holds `entered` by
    // reference, and NextLevel below calls it again, so the vector must live until the end of the
    // test.
    levelLoad.SetSceneEntryForTests([&](const std::string& scene) { entered.push_back(scene); });
    levelLoad.SetActiveSceneNameForTests([] { return std::string("Runner"); });
    LoadProgressState state(nullptr, &progressService, &saveLoad, &data, &levelLoad);
    state.Enter();

    PlayerProgress* progress = progressService.Progress();
    // Fatal, because the lines below dereference the progress.
    ASSERT_NE(progress, nullptr);
    ShopService shopService(&data);
    RelationshipService relationshipService(&data);
    levelLoad.LoadProgress(*progress);
    shopService.LoadProgress(*progress);
    relationshipService.LoadProgress(*progress);

    EXPECT_EQ(entered.size(), 1u) << "the saved level (or the first) is entered";
    EXPECT_EQ(levelLoad.LevelIndex(), c.levelIndex);
    EXPECT_EQ(levelLoad.LevelLoopIndex(), c.loopIndex);
    EXPECT_EQ(progress->metaData.money, c.money);
    EXPECT_EQ(shopService.GetSelectedIndex(ShopCategory::DanceAnimation), c.selectedSkin);
    EXPECT_EQ(relationshipService.SaveData().stageIndex, c.stage);
    const bool keptAside = KeptAsideFiles() > 0 || store.HasKey("Progress.unreadable");
    // Checked both ways: lost data must leave a copy, and a store that was read in full must leave
    // none.
    EXPECT_EQ(keptAside, c.keptAside);

    // The counters keep counting from what was read, without wrapping.
    levelLoad.NextLevel(true);
    // Not strictly greater, because a loop index already at INT_MAX has no higher value to move
    // to; wrapping to a negative number would fail.
    EXPECT_GE(levelLoad.LevelLoopIndex(), c.loopIndex);
    EXPECT_GE(levelLoad.LevelIndex(), 0);
    EXPECT_LT(levelLoad.LevelIndex(), levels.Count());
}

INSTANTIATE_TEST_SUITE_P(BadStoredInputs, StoredInputTest, ::testing::ValuesIn(kStoredCases),
                         [](const ::testing::TestParamInfo<StoredCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

}  // namespace
