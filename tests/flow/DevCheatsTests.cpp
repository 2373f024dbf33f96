// The game's cheats: what is typed into the panel is checked with an error naming the input and
// what it expected, and the collider painter outlines each live collider's box where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GlobalSettings.h"
#include "core/factory/IGameFactory.h"
#include "core/progress/IPersistentProgressService.h"
#include "core/services/AllServices.h"
#include "flow/DevCheats.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/sdk/SdkBackends.h"
#include "platform/sdk/network/NetworkReachability.h"
#include "support/FakeLevelLoad.h"
#include "support/FakeStaticData.h"

namespace game {
namespace {

// A refused row keeps index -1, the value the loop presets before each call. A parser that stored
// a partial result before refusing, such as 2 for "3.5", would therefore fail its row.
struct LevelNumberCase {
    const char* text;
    int count;
    int index;          // when accepted
    const char* error;  // empty: accepted
};

TEST(DevCheatsTest, ALevelNumberIsOneBasedAndWithinTheList) {
    // The rows sit on the edges of the range: "1" gives index 0 and " 40 " gives 39 with its
    // blanks ignored, while "0" and "41" are one step outside. 99999999999 does not fit a 32-bit
    // int, so it must be refused and not wrapped into range. With a count of 0 no number can be
    // valid, so that case has its own message instead of a range "1 to 0".
    const LevelNumberCase cases[] = {
        {"1", 40, 0, ""},
        {" 40 ", 40, 39, ""},
        {"0", 40, -1, "go to level: expected a whole number from 1 to 40, got '0'"},
        {"41", 40, -1, "go to level: expected a whole number from 1 to 40, got '41'"},
        {"3.5", 40, -1, "go to level: expected a whole number from 1 to 40, got '3.5'"},
        {"", 40, -1, "go to level: expected a whole number from 1 to 40, got ''"},
        {"two", 40, -1, "go to level: expected a whole number from 1 to 40, got 'two'"},
        {"99999999999", 40, -1, "go to level: expected a whole number from 1 to 40, got '99999999999'"},
        {"1", 0, -1, "go to level: the level list is empty"},
    };
    for (const LevelNumberCase& c : cases) {
        // Set anew for every row, so an index accepted in one row cannot pass for the result of
        // the next.
        int index = -1;
        EXPECT_EQ(DevCheats::ParseLevelNumber(c.text, c.count, index), c.error) << "'" << c.text << "'";
        EXPECT_EQ(index, c.index) << "'" << c.text << "'";
    }
}

TEST(DevCheatsTest, MoneyIsAFiniteNumberOfZeroOrMore) {
    // "inf" and "nan" are spellings that the standard float parsers accept, so refusing them takes
    // a check of its own. "12abc" starts with a valid number, so the whole text has to be
    // consumed, not just a prefix.
    const std::pair<const char*, const char*> refused[] = {{"-5", "'-5'"},   {"lots", "'lots'"}, {"", "''"},
                                                           {"inf", "'inf'"}, {"nan", "'nan'"},   {"12abc", "'12abc'"}};
    for (const auto& [text, quoted] : refused) {
        // 7 appears in none of the inputs. Finding it unchanged afterwards shows that a refusal
        // leaves the caller's amount alone.
        float money = 7.f;
        EXPECT_EQ(DevCheats::ParseMoney(text, money),
                  std::string("set money: expected a number of 0 or more, got ") + quoted);
        EXPECT_EQ(money, 7.f) << text;
    }
    float money = 0.f;
    EXPECT_EQ(DevCheats::ParseMoney(" 2500.5", money), "");
    EXPECT_FLOAT_EQ(money, 2500.5f);
}

TEST(DevCheatsTest, TheColliderPainterOutlinesEachEnabledBoxWhereItIs) {
    engine::World world;
    engine::GameObject* gate = world.CreateGameObject("Gate");
    // The three axes end up with different ranges, so swapped axes or a scale applied to the wrong
    // one would show in the bounds.
    gate->transform().SetLocalPosition(engine::Vector3{10.f, 0.f, 5.f});
    gate->transform().SetLocalScale(engine::Vector3{2.f, 1.f, 1.f});
    auto* box = gate->AddComponent<engine::BoxCollider>();
    // The center is an offset in the object's own space, so the outline must add it to the
    // position: on y, 0 + 1 puts the middle of the box at 1.
    box->center = engine::Vector3{0.f, 1.f, 0.f};
    box->size = engine::Vector3{1.f, 2.f, 4.f};
    auto* off = world.CreateGameObject("Off")->AddComponent<engine::BoxCollider>();
    // The object stays alive and keeps its component, so this covers the enabled check and not the
    // removal of dead colliders.
    off->SetEnabled(false);

    std::vector<engine::DevLine> lines;
    DevCheats::ColliderLines(lines);
    // Twelve is the number of edges of one box. It is an ASSERT because an empty list would leave
    // lo and hi at their starting values and make the bounds below meaningless.
    ASSERT_EQ(lines.size(), 12u);  // the disabled box draws nothing
    // The single value fills all three components. The bounds start inside out, so the first point
    // replaces both.
    engine::Vector3 lo{1e9f}, hi{-1e9f};
    for (const engine::DevLine& l : lines) {
        // Both ends of every line count towards the bounds. Only the extremes are checked, so the
        // order and direction of the lines are free to change.
        for (const engine::Vector3& p : {l.from, l.to}) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    // x: 10 + 2 * [-0.5, 0.5]; y: 1 + [-1, 1]; z: 5 + [-2, 2].
    EXPECT_NEAR(lo.x, 9.f, 1e-4f);
    EXPECT_NEAR(hi.x, 11.f, 1e-4f);
    EXPECT_NEAR(lo.y, 0.f, 1e-4f);
    EXPECT_NEAR(hi.y, 2.f, 1e-4f);
    EXPECT_NEAR(lo.z, 3.f, 1e-4f);
    EXPECT_NEAR(hi.z, 7.f, 1e-4f);
}

// Keeps its own copy of a saved value and writes it back on every save, as the shop, the reward
// service and a level's clothes saver do.
class CopyKeepingWriter final : public ISavedProgress {
public:
    // The copy taken at the last LoadProgress. After the tree is reset it is stale until
    // LoadProgress runs again, and a save in between would put the old money back.
    float money = 0.f;
    void LoadProgress(PlayerProgress& p) override { money = p.metaData.money; }
    void UpdateProgress(PlayerProgress& p) override { p.metaData.money = money; }
};

// A level's clothes saver: writes what the heroine wears on every save.
class WornClothesSaver final : public ISavedProgress {
public:
    std::vector<ClothSaveData> worn;
    // Does nothing, so reloading cannot refresh the worn list. The only way to stop this saver
    // from writing old clothes is to take it out of the writers before the save.
    void LoadProgress(PlayerProgress&) override {}
    void UpdateProgress(PlayerProgress& p) override { p.outfitData.clothes = worn; }
};

// The test fills the lists directly, because the Register methods do nothing here and the Create
// methods return null.
class WritersOnlyFactory final : public IGameFactory {
public:
    std::vector<ISavedProgressReader*> readers;
    std::vector<ISavedProgress*> writers, persistent;
    const std::vector<ISavedProgressReader*>& ProgressReaders() const override { return readers; }
    const std::vector<ISavedProgress*>& ProgressWriters() const override { return writers; }
    const std::vector<ISavedProgress*>& ProgressPersistentWriters() const override { return persistent; }
    engine::GameObject* CreateLevel(const engine::ObjectTemplate&) override { return nullptr; }
    engine::GameObject* CreatePlayer(const engine::ObjectTemplate&, const engine::Vector3&) override { return nullptr; }
    engine::GameObject* CreateOpponent(const engine::ObjectTemplate&, const engine::Vector3&) override {
        return nullptr;
    }
    engine::GameObject* CreateLocation(const engine::ObjectTemplate&) override { return nullptr; }
    // Persistent writers are left in place. A reset that cleans up the factory therefore loses the
    // level's saver but still has the shop, whose copy it must reload.
    void Cleanup() override {
        readers.clear();
        writers.clear();
    }
    void Register(ISavedProgressReader*) override {}
    void RegisterPersistent(ISavedProgress*) override {}
    void RegisterProgressWatchers(engine::GameObject*) override {}
};

// Saves as the real service does: every writer updates the tree, then it is "stored".
class RecordingSave final : public ISaveLoadService {
public:
    // Keeps references and owns neither service, so both must be alive, with progress already set,
    // whenever SaveProgress runs.
    RecordingSave(IPersistentProgressService& progress, IGameFactory& factory)
        : _progress(progress), _factory(factory) {}
    // Both lists get one entry per save, so comparing a whole list also checks how many saves were
    // made.
    std::vector<float> savedMoney;
    std::vector<size_t> savedClothes;
    // Persistent writers run after the level's writers and win if both write the same field. The
    // values are recorded after both passes, so they are what storage would have received.
    void SaveProgress() override {
        PlayerProgress& p = *_progress.Progress();
        for (ISavedProgress* w : _factory.ProgressWriters()) w->UpdateProgress(p);
        for (ISavedProgress* w : _factory.ProgressPersistentWriters()) w->UpdateProgress(p);
        savedMoney.push_back(p.metaData.money);
        savedClothes.push_back(p.outfitData.clothes.size());
    }
    std::unique_ptr<PlayerProgress> LoadProgress() override { return nullptr; }

private:
    IPersistentProgressService& _progress;
    IGameFactory& _factory;
};

TEST(DevCheatsTest, ResetProgressStoresANewPlayersProgressThatNoServiceOverwrites) {
    if (!engine::DevPanel::Available()) GTEST_SKIP() << "a build without the developer panel registers no cheats";
    AllServices services;
    MetaSettings meta;
    // 50 differs from zero and from the old 5000, so the checks can tell a reset that used the
    // settings from one that merely cleared the money.
    meta.startMoney = 50.f;
    auto staticData = std::make_shared<fakes::FakeStaticData>();
    staticData->meta = &meta;
    auto progress = std::make_shared<PersistentProgressService>();
    progress->SetProgress(std::make_unique<PlayerProgress>());
    // Kept to compare addresses after the reset.
    PlayerProgress* tree = progress->Progress();
    tree->metaData.money = 5000.f;
    tree->levelData.levelDataIndex = 7;
    CopyKeepingWriter shop;
    // Loaded while the tree still holds 5000, which makes this copy the stale value that could
    // overwrite the reset.
    shop.LoadProgress(*tree);
    // And a saver of the running level that writes her clothes on every save.
    WornClothesSaver levelSaver;
    levelSaver.worn.push_back(ClothSaveData{});
    auto factory = std::make_shared<WritersOnlyFactory>();
    // The shop is listed only as a persistent writer and the readers stay empty, so the reset has
    // to reload it through the persistent list.
    factory->persistent.push_back(&shop);
    factory->writers.push_back(&levelSaver);

    auto save = std::make_shared<RecordingSave>(*progress, *factory);
    auto levels = std::make_shared<fakes::FakeLevelLoad>();
    services.RegisterSingle<IStaticDataService>(staticData);
    services.RegisterSingle<IPersistentProgressService>(progress);
    services.RegisterSingle<IGameFactory>(factory);
    services.RegisterSingle<ISaveLoadService>(save);
    services.RegisterSingle<ILevelLoadService>(levels);

    engine::DevPanel panel;
    // The constructor puts the controls on the panel. The test then works only through the panel,
    // finding them by group and label.
    DevCheats cheats(panel, services);
    engine::DevControl* reset = panel.Find("Progress", "reset progress");
    ASSERT_NE(reset, nullptr);
    // No frame runs after the press, so the reset, the save and the request for the first level
    // must all be finished when it returns.
    reset->press();

    EXPECT_EQ(progress->Progress(), tree) << "services hold pointers into the tree; it is reset in place";
    EXPECT_EQ(tree->metaData.money, 50.f);
    EXPECT_EQ(tree->levelData.levelDataIndex, 0);
    // Exactly one save is allowed. Saving before the shop has reloaded would record 5000 here.
    EXPECT_EQ(save->savedMoney, (std::vector<float>{50.f})) << "the stored progress is the new player's";
    EXPECT_EQ(save->savedClothes, (std::vector<size_t>{0})) << "the level being left wrote her clothes over the reset";
    EXPECT_EQ(levels->entered, (std::vector<int>{0}));
}

TEST(DevCheatsTest, TheAdControlsChangeOnlyTheirOwnPartOfTheBackEndsScript) {
    if (!engine::DevPanel::Available()) GTEST_SKIP() << "a build without the developer panel registers no cheats";
    // This back end is shared by the whole process, so its script is copied first and put back at
    // the end.
    engine::AdMediation& ads = engine::SdkBackends::Main().ads;
    const engine::AdQaScript original = ads.Script();
    engine::AdQaScript qa;
    // The pattern is here to be cleared by the fill rate control. Network, seed and watch time are
    // here to survive, so a control must change the current script and not install a new one.
    qa.fillPattern = "10";
    qa.network = false;
    qa.seed = 9;
    qa.watchSeconds = 4.0;
    ads.SetScript(qa);

    AllServices services;
    engine::DevPanel panel;
    DevCheats cheats(panel, services);
    const auto control = [&panel](const char* label) {
        engine::DevControl* c = panel.Find("Ads", label);
        EXPECT_NE(c, nullptr) << label;
        return c;
    };
    // 0.25 is exact in both float and double, so the comparison below needs no tolerance for the
    // conversion.
    control("fill rate")->setFloat(0.25f);
    control("showing fails")->setBool(true);
    control("viewer closes early (no reward)")->setBool(true);
    control("reward before hide")->setBool(false);

    const engine::AdQaScript& now = ads.Script();
    EXPECT_DOUBLE_EQ(now.fillRate, 0.25);
    EXPECT_EQ(now.fillPattern, "") << "a pattern would override the chosen rate";
    EXPECT_TRUE(now.displayFails);
    // Zero or more means that the viewer leaves early; with the watch time of 4 seconds the value
    // must lie in [0, 4). Switching the control off makes it negative again.
    EXPECT_GE(now.closeAfterSeconds, 0.0);
    EXPECT_LT(now.closeAfterSeconds, now.watchSeconds) << "an early close must come before the reward";
    EXPECT_FALSE(now.rewardBeforeHide);
    // What the controls do not touch stays as QA set it.
    EXPECT_EQ(now.network, std::optional<bool>(false));
    EXPECT_EQ(now.seed, 9u);
    EXPECT_DOUBLE_EQ(now.watchSeconds, 4.0);
    EXPECT_TRUE(control("showing fails")->getBool());

    control("viewer closes early (no reward)")->setBool(false);
    EXPECT_LT(ads.Script().closeAfterSeconds, 0.0);

    // Puts the shared script and the reachability state back for tests that run later in the same
    // process.
    ads.SetScript(original);
    engine::NetworkReachability::ResetForTests();
}

}  // namespace
}  // namespace game
