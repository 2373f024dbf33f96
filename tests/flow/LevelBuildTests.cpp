// Level construction from the real content: every level of the list builds its road, its
// heroine and (only on two-road regular levels) its rival, initialises them and hands the rating
// the right runners; the house builds neither road nor rival.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/assets/IAssets.h"
#include "core/events/EventBus.h"
#include "flow/GameModule.h"
#include "flow/data/StaticDataService.h"
#include "flow/factory/GameFactory.h"
#include "flow/states/LoadLevelState.h"
#include "platform/EngineModule.h"
#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/object/World.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "runner/PlayerBase.h"
#include "runner/level/GameSceneControl.h"
#include "runner/rival/OpponentBase.h"

namespace game {
namespace {

// Builds levels from the shipped content through LoadLevelState and inspects the GameSceneControl
// that the build fills in. The fixture loads the static data, writes the wanted level index into
// the progress, places the control and a finish in the world and only then calls BuildWorld. The
// tests read the road, the runners and the level's meta back from that control. The rating system
// here only records what Initialize was given, so its runners can be compared with those of the
// scene.
class RecordingRating final : public IRatingSystem {
public:
    const IRatedLook* player = nullptr;
    const IRatedLook* opponent = nullptr;
    LevelMetaData meta;
    // Tells a rating that was set up once from one that was never set up or set up again.
    int initialized = 0;
    void Initialize(const RatedRunners& r, const LevelMetaData& m) override {
        player = r.player.Get();
        opponent = r.opponent.Get();
        meta = m;
        ++initialized;
    }
    void ClearUp() override {}
    void Rate() override {}
    bool PassWinCondition() override { return false; }
    const std::vector<std::string>& Criterias() const override { return _none; }
    const EntityRating& PlayerRating() const override { return _rating; }
    const EntityRating& OpponentRating() const override { return _rating; }

private:
    std::vector<std::string> _none;
    EntityRating _rating;
};

class LevelBuildTest : public ::testing::Test {
protected:
    LevelBuildTest() {
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
        engine::RegisterEngineModule();
        RegisterGameModule();
        engine::Time::Reset();
        staticData.Load();
        progress.SetProgress(std::make_unique<PlayerProgress>());
    }
    // The container is static and outlives the fixture, so it is emptied here, while the members
    // that tests may have reached through it still exist.
    ~LevelBuildTest() override { AllServices::Container().Clear(); }

    // The parts of a level scene that the build uses, then the build for the saved level `index`.
    void Build(int index, LevelType sceneType) {
        // BuildWorld takes no arguments: the level to build is passed to it through the saved
        // progress.
        progress.Progress()->levelData.levelDataIndex = index;
        auto* control = world.CreateGameObject("GameSceneControl")->AddComponent<GameSceneControl>();
        control->levelType = sceneType;
        // If the template gives no object, the control's finish is left as it was and the build
        // still runs.
        if (engine::GameObject* finish = engine::Instantiate(std::string("Templates/Runner/Finish"))) {
            control->finish = finish->GetComponent<Finish>();
        }
        state.BuildWorld();
        scene = control;
    }

    // Members are destroyed in reverse order, so the world outlives the state, the factory and the
    // services, and the state goes before everything it holds a raw pointer to.
    engine::World world;
    StaticDataService staticData;
    PersistentProgressService progress;
    AssetProvider assets;
    GameFactory factory{&assets, nullptr};
    RecordingRating rating;
    LoadLevelState state{nullptr, nullptr, &factory, &progress, &staticData, nullptr, &rating};
    GameSceneControl* scene = nullptr;
};

TEST_F(LevelBuildTest, EveryLevelBuildsItsRoadHeroineAndRivalOnlyWhereItRaces) {
    const LevelsStorage* storage = staticData.ForLevelsStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_FALSE(storage->levels.empty());
    for (int i = 0; i < static_cast<int>(storage->levels.size()); ++i) {
        SCOPED_TRACE("level index " + std::to_string(i));
        const LevelBuilder* level = staticData.ForLevel(i);
        ASSERT_NE(level, nullptr);
        // All levels share one world, so the scene is emptied before each build to keep the
        // previous level's objects out of the next.
        world.ResetActiveScene("Level");
        const LevelType sceneType = level->metaData.levelType;
        Build(i, sceneType);
        ASSERT_NE(scene->CurrentLevel(), nullptr) << "a runner level has a road";
        EXPECT_EQ(scene->CurrentLevel()->MetaData().levelType, level->metaData.levelType);
        ASSERT_NE(scene->Player(), nullptr);
        EXPECT_NE(scene->Player()->Movement()->baseSpline(), nullptr) << "the heroine rides the level's road";
        const bool races = level->metaData.IsOpponentLevel();
        // Compared as a truth value in both directions: a missing rival on a racing level fails,
        // and so does an extra one on a single-road level.
        EXPECT_EQ(scene->Opponent() != nullptr, races);
        EXPECT_EQ(rating.player, scene->Player() ? scene->Player()->Builder() : nullptr);
        // The recorder is kept across the loop, so a single-road level that follows a race must
        // overwrite the old rival with null.
        EXPECT_EQ(rating.opponent, scene->Opponent() ? scene->Opponent()->Builder() : nullptr);
        EXPECT_EQ(rating.meta.levelType, level->metaData.levelType);
        if (races) {
            EXPECT_NE(scene->Opponent()->Movement()->baseSpline(), nullptr);
        }
    }
}

TEST_F(LevelBuildTest, TheHouseBuildsNoRoadAndNoRival) {
    // Index 0 still names an entry of the level list; the scene's type alone makes this the house.
    Build(0, LevelType::HomeBuild);
    EXPECT_EQ(scene->CurrentLevel(), nullptr);
    EXPECT_EQ(scene->Opponent(), nullptr);
    EXPECT_EQ(scene->LevelMeta().levelType, LevelType::HomeBuild);
    EXPECT_EQ(rating.meta.levelType, LevelType::HomeBuild);
    EXPECT_EQ(rating.initialized, 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(LevelBuildTest, TheRivalRunsHerOwnRoadBesideTheHeroines) {
    const LevelsStorage* storage = staticData.ForLevelsStorage();
    int index = -1;
    // Without a storage the loop is skipped, index stays -1 and the assertion below stops the test
    // before Build.
    for (int i = 0; storage && i < static_cast<int>(storage->levels.size()); ++i) {
        if (staticData.ForLevel(i)->metaData.IsOpponentLevel()) {
            index = i;
            break;
        }
    }
    ASSERT_GE(index, 0) << "the level list has a two-road level";
    Build(index, LevelType::Regular);
    OpponentBase* rival = scene->Opponent();
    ASSERT_NE(rival, nullptr);
    engine::FrameLoop loop(world);
    loop.RunFrame(1.0 / 60.0);
    EventBus::OnGameStart.Raise();
    // 300 frames of 1/60 s are the five seconds that the distance check below speaks of.
    for (int i = 0; i < 300; ++i) loop.RunFrame(1.0 / 60.0);
    const engine::Spline* road = scene->CurrentLevel()->levelSpline.Get();
    const engine::Vector3 at = rival->transform().position();
    const engine::SplineSample centre = road->Project(at);
    EXPECT_GT(centre.percent * road->CalculateLength(), 20.0) << "five seconds in, she is well along";
    // The dot product is the signed sideways distance from the road's centre line, negative to the
    // left. Values from -8 to -4 pass, so a rival running on the centre line, near 0, would fail.
    EXPECT_NEAR(glm::dot(at - centre.position, centre.right), -6.f, 2.f) << "on her own road, 6 to the left";
}

}  // namespace
}  // namespace game
