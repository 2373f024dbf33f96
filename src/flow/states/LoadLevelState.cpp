#include "flow/states/LoadLevelState.h"

#include <spdlog/spdlog.h>

#include "core/data/GlobalSettings.h"
#include "flow/levels/LevelLoadService.h"
#include "flow/states/GameLoopState.h"
#include "meta/home/HomeRewardedAds.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/World.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerHome.h"
#include "runner/level/GameSceneControl.h"
#include "runner/level/LevelSetup.h"
#include "runner/rival/OpponentBase.h"
#include "runner/road/Finish.h"
#include "runner/road/Location.h"
#include "ui/components/RewardedOffer.h"

namespace game {

namespace {

// The looks the rating compares: the heroine's and the rival's builders, and the egg the
// heroine carries on a pet level (levels without pets simply have none).
RatedRunners RatedRunnersOf(PlayerBase* player, OpponentBase* opponent) {
    RatedRunners runners;
    if (player) {
        runners.player = player->Builder();
        runners.egg = player->GetComponentInChildren<IEggGrowth>(/*includeInactive=*/true);
    }
    if (opponent) runners.opponent = opponent->Builder();
    return runners;
}

}  // namespace

void LoadLevelState::Enter(std::string sceneName) {
    _gameFactory->Cleanup();
    _rating->ClearUp();
    spdlog::error("LoadLevelState: Enter {}", sceneName);
    _sceneLoader->Load(
        sceneName, [this] { OnLoaded(); }, /*reloadCheck=*/false);
}

void LoadLevelState::OnLoaded() {
    BuildWorld();
    InformProgressReaders();
    if (_sounds) _sounds->PlayBGM(0.05f);
    _stateMachine->Enter<GameLoopState>();
}

void LoadLevelState::BuildWorld() {
    GameSceneControl* scene = GameSceneControl::Instance();
    if (!scene) {
        spdlog::error("LoadLevelState: the scene has no GameSceneControl; nothing to build");
        return;
    }
    const PlayerProgress* progress = _progressService->Progress();
    const LevelBuilder* level = progress ? _staticData->ForLevel(progress->levelData.levelDataIndex) : nullptr;

    // A road placed in the scene by hand wins over the saved level: such a scene always plays it.
    engine::World* world = engine::World::CurrentOrNull();
    LevelSetup* levelSetup = world ? world->FindObjectOfType<LevelSetup>() : nullptr;
    if (levelSetup) {
        if (const LevelBuilder* own = levelSetup->Builder()) level = own;
    } else if (level && !scene->IsHomeScene() && level->metaData.levelType != LevelType::HomeBuild) {
        if (const engine::ObjectTemplate* road = level->prefab.Get()) {
            if (engine::GameObject* go = _gameFactory->CreateLevel(*road)) levelSetup = go->GetComponent<LevelSetup>();
        }
        if (!levelSetup) spdlog::error("LoadLevelState: prefab: the level's road template has no LevelSetup");
    }
    if (!level) {
        spdlog::error("LoadLevelState: no level data for the saved level index; the scene stays empty");
        scene->InitGameWorld(nullptr, levelSetup, nullptr, nullptr);
        _rating->Initialize(RatedRunners{}, scene->LevelMeta());
        return;
    }
    LevelMetaData meta = level->metaData;
    // The house is reached from any runner level (the saved index stays on the runner level to
    // come back to), so the scene, not the saved level, says that this is a home level.
    if (scene->IsHomeScene()) meta.levelType = LevelType::HomeBuild;
    const LocationStorage* locations = _staticData->ForLocationStorage();
    const LocationData* locationData =
        locations && meta.locationID != LocationID::Unset ? locations->GetData(meta.locationID) : nullptr;

    engine::GameObject* player = nullptr;
    const EntitiesData* entities = _staticData->ForEntities();
    const engine::TemplateRef* playerPrefab = entities ? entities->GetPlayerPrefab(meta.levelType) : nullptr;
    if (playerPrefab && playerPrefab->Get()) {
        player = _gameFactory->CreatePlayer(*playerPrefab->Get(), engine::Vector3(0.f));
    } else {
        spdlog::error("LoadLevelState: Entities Data: playerData: no player template for level type {}",
                      static_cast<int>(meta.levelType));
    }

    engine::GameObject* opponent = nullptr;
    if (meta.IsOpponentLevel()) {
        if (entities && entities->opponentPrefab.Get()) {
            opponent = _gameFactory->CreateOpponent(*entities->opponentPrefab.Get(), engine::Vector3(0.f));
        } else {
            spdlog::error("LoadLevelState: Entities Data: opponentPrefab: no rival template for a two-road level");
        }
    }

    Location* location = nullptr;
    // The house is its own place: the runner level's decoration (trees, snow) stays outside.
    if (meta.locationID != LocationID::Unset && meta.levelType != LevelType::HomeBuild) {
        const engine::ObjectTemplate* decoration = locationData ? locationData->prefab.Get() : nullptr;
        if (decoration) {
            if (engine::GameObject* go = _gameFactory->CreateLocation(*decoration))
                location = go->GetComponent<Location>();
        } else {
            spdlog::warn("LoadLevelState: Location Storage: no decoration template for location {}",
                         static_cast<int>(meta.locationID));
        }
    }

    // Home levels register their rooms and pets holders here once the house is built; the pets
    // holder reads after the player's own readers.
    if (meta.levelType == LevelType::HomeBuild) BuildHome(*scene, player);
    if (meta.levelType == LevelType::HomeBuild && scene->petsHolder) {
        _gameFactory->RegisterProgressWatchers(scene->petsHolder.Get());
    }

    if (levelSetup) levelSetup->Initialize();
    scene->InitGameWorld(level, levelSetup, player, opponent);
    Finish* finish = scene->GetFinish();
    if (PlayerBase* heroine = player ? player->GetComponent<PlayerBase>() : nullptr) {
        heroine->Initialize(levelSetup, meta, finish);
    }
    OpponentBase* rival = opponent ? opponent->GetComponent<OpponentBase>() : nullptr;
    if (rival) rival->Initialize(meta, levelSetup, finish);
    if (location) {
        location->Initialize(finish ? &finish->transform() : nullptr);
        // Both roads with a little room: the heroine's around the centre, the rival's 6 to the left.
        if (levelSetup && levelSetup->levelSpline) location->ClearRoads(*levelSetup->levelSpline, -10.5f, 4.5f);
        if (locationData) {
            if (finish) finish->ChangeAfterLocation(locationData->changeData);
            if (levelSetup) levelSetup->ChangeAfterLocation(locationData->changeData);
        }
    }
    _rating->Initialize(RatedRunnersOf(scene->Player(), rival), meta);
}

void LoadLevelState::BuildHome(GameSceneControl& scene, engine::GameObject* player) {
    // The house asks for its rewarded ads through the screens' door, which the autoplayer and
    // the replays watch.
    homebuild::HomeRewardedAds::Set(
        [](const std::string& placement, std::function<void()> onComplete) {
            ui::RewardedOffer::Show(placement, std::move(onComplete));
        },
        [](const std::string& placement) { return ui::RewardedOffer::CanShow(placement); });
    homebuild::RoomsHolder* house = nullptr;
    if (engine::GameObject* holder = scene.roomsHolder.Get()) house = holder->GetComponent<homebuild::RoomsHolder>();
    if (!house) {
        if (engine::World* world = engine::World::CurrentOrNull())
            house = world->FindObjectOfType<homebuild::RoomsHolder>();
    }
    if (!house) {
        spdlog::error("LoadLevelState: the home scene has no RoomsHolder; the house stays empty");
        return;
    }
    _gameFactory->Register(house);
    if (PlayerHome* heroine = player ? player->GetComponent<PlayerHome>() : nullptr) heroine->SetRoomsHolder(house);
}

void LoadLevelState::InformProgressReaders() {
    PlayerProgress* progress = _progressService->Progress();
    if (!progress) return;
    for (ISavedProgress* writer : _gameFactory->ProgressPersistentWriters()) writer->LoadProgress(*progress);
    for (ISavedProgressReader* reader : _gameFactory->ProgressReaders()) reader->LoadProgress(*progress);
}

}  // namespace game
