/*
 * Moves the player through the level list and turns each move into a scene change. At start-up
 * LoadProgressState obtains a saved or new progress, repairs its level index, hands the progress
 * over and enters the level. Later moves go through NextLevel, which works directly on the level
 * record inside the progress that LoadProgress was given. A forced level type, set by GoToScene,
 * HasToOpenHome or ForceNextLevel, waits in one field until the next NextLevel uses it up.
 */
#include "flow/levels/LevelLoadService.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "core/data/AssetPaths.h"
#include "core/data/GlobalSettings.h"
#include "core/data/LevelsStorage.h"
#include "core/data/ScenesData.h"
#include "core/progress/StoredRange.h"
#include "flow/levels/PlayableLevel.h"
#include "flow/states/LoadLevelState.h"
#include "meta/HomeConfig.h"
#include "meta/ShopData.h"
#include "platform/object/World.h"
#include "ui/FaultNotice.h"

namespace game {

namespace {

// `from`, or the next level after it that loads when its files are missing or damaged (content
// changed after the build-time check): the player is told which file, and plays on.
int PlayableFrom(const LevelsStorage& levels, int from) {
    std::vector<LevelFault> faults;
    const int playable = FindPlayableLevel(levels, from, faults);
    // Each fault is logged, but the player gets a single notice, about the first one in the list.
    for (const LevelFault& fault : faults) {
        spdlog::error("LevelLoadService: level {}: {}: {}; playing the next level that loads", fault.levelIndex,
                      fault.file, fault.problem);
    }
    if (!faults.empty()) FaultNotice::Tell(DescribeForPlayer(faults.front()));
    // With nothing loadable the index stays as it was, so the player's place is not lost.
    if (playable < 0) {
        spdlog::error("LevelLoadService: no level of the list of {} loads", levels.Count());
        return from;
    }
    return playable;
}

}  // namespace

// The level and scene lists are fetched once, here, so the static data must be loaded first;
// pointers that are null now stay null for the life of the service.
LevelLoadService::LevelLoadService(IGameStateMachine* stateMachine, IStaticDataService* staticData,
                                   ISaveLoadService* saveLoad)
    : _stateMachine(stateMachine),
      _staticDataService(staticData),
      _saveLoad(saveLoad),
      _levelsStorage(staticData->ForLevelsStorage()),
      _scenesData(staticData->ForScenes()) {
    // Captures this, so the service must stay at one address while the callback is in use.
    _enterScene = [this](const std::string& sceneName) {
        _stateMachine->Enter<LoadLevelState, std::string>(sceneName);
    };
    _activeSceneName = [] {
        engine::World* world = engine::World::CurrentOrNull();
        return world ? world->activeSceneName() : std::string();
    };
}

std::string LevelLoadService::ActiveScene() const { return _activeSceneName(); }

// Which pass through the level list the player is on, counted from 1: the loop index divided by
// the list length, rounded up. With 5 levels, loop 5 gives 1 and loop 6 gives 1 + 1 = 2. An absent
// or empty list gives 1, which also avoids dividing by zero.
int LevelLoadService::LevelCycleIndex() const {
    const int count = _levelsStorage ? _levelsStorage->Count() : 0;
    if (count <= 0) return 1;
    const int loop = LevelLoopIndex();
    return loop / count + (loop % count != 0 ? 1 : 0);
}

// A type without a scene is logged and the current scene stays.
void LevelLoadService::EnterScene(LevelType type) {
    std::optional<std::string> scene = _scenesData ? _scenesData->GetSceneName(type) : std::nullopt;
    if (!scene) {
        spdlog::error("LevelLoadService: no scene serves level type {}; add one to the scene list",
                      static_cast<int>(type));
        return;
    }
    _enterScene(*scene);
}

void LevelLoadService::NextLevel(bool checkIncrement) {
    // _levelData is null until LoadProgress has run, so a call before that changes nothing.
    if (!_levelData || !_levelsStorage || !_scenesData) {
        spdlog::error("LevelLoadService.NextLevel: progress or level configuration missing");
        return;
    }
    const std::string active = ActiveScene();
    const std::optional<LevelType> listed = _scenesData->GetLevelType(active);
    if (!listed) spdlog::error("LevelLoadService.NextLevel: scene '{}' is not in the scene list", active);
    const LevelType current = listed.value_or(LevelType::Regular);

    // Only scenes marked as incremental advance the counters. The next index is computed from the
    // loop index before it is raised, the same inputs NextLevelType uses for its preview.
    if (checkIncrement && _scenesData->Incremental(current)) {
        _levelData->levelDataIndex =
            _levelsStorage->GetNextIndex(_levelData->levelDataIndex, _levelData->levelLoopIndex);
        _levelData->levelLoopIndex = SaturatingIncrement(_levelData->levelLoopIndex);
    }
    // Runs even without an increment, so a forced or repeated scene also leaves a loadable index
    // behind.
    _levelData->levelDataIndex = PlayableFrom(*_levelsStorage, _levelData->levelDataIndex);
    // Order of choice: the forced type, then the current scene's automatic transition, then the
    // type of the level at the new index.
    LevelType target = _forcedNextLevel != LevelType::None ? _forcedNextLevel : _scenesData->AutoTransitionTo(current);
    if (target == LevelType::None) target = _levelsStorage->GetLevelType(_levelData->levelDataIndex);

    // Raised after the counters have moved and before the save, so handlers see the new level.
    OnNextLevel.Raise();
    _saveLoad->SaveProgress();
    if (const LevelBuilder* level = _levelsStorage->GetLevelData(_levelData->levelDataIndex))
        _levelMeta = level->metaData;
    // Cleared before the scene change, so that a forced type serves one move only.
    _forcedNextLevel = LevelType::None;
    EnterScene(target);
}

void LevelLoadService::Restart() {
    OnRestart.Raise();
    _saveLoad->SaveProgress();
    _enterScene(ActiveScene());
}

// Goes through NextLevel for its save and event, but without advancing the counters.
void LevelLoadService::GoToScene(LevelType levelType) {
    _forcedNextLevel = levelType;
    NextLevel(false);
}

// Asking has an effect: a true answer marks the home as opened and forces HomeBuild for the next
// NextLevel, so a second call returns false. The match is exact: with openHomeAfter at 3, loop 4
// no longer triggers it.
bool LevelLoadService::HasToOpenHome() {
    if (!_levelsStorage || _homeLevelOpened || _levelsStorage->openHomeAfter != LevelLoopIndex()) return false;
    _homeLevelOpened = true;
    _forcedNextLevel = LevelType::HomeBuild;
    return true;
}

void LevelLoadService::EnterProgressLevel(int levelIndex) {
    const LevelBuilder* level = _levelsStorage ? _levelsStorage->GetLevelData(levelIndex) : nullptr;
    if (!level) {
        const std::string what = _levelsStorage
                                     ? "level " + std::to_string(levelIndex) + " is not in the level list"
                                     : std::string("the level list ") + AssetPath::LevelsStorage + " cannot be loaded";
        spdlog::error("LevelLoadService: {}", what);
        FaultNotice::Tell("Cannot start: " + what);
        return;
    }
    // The scene follows from the level's own type; any forced type is neither used nor cleared
    // here.
    _levelMeta = level->metaData;
    EnterScene(_levelMeta.levelType);
}

LevelType LevelLoadService::NextLevelType() {
    if (!_levelsStorage || !_levelData) return LevelType::Regular;
    return _levelsStorage->GetLevelType(
        _levelsStorage->GetNextIndex(_levelData->levelDataIndex, _levelData->levelLoopIndex));
}

// Keeps a pointer into the given progress, which must therefore outlive its use here or be
// replaced by another call.
void LevelLoadService::LoadProgress(PlayerProgress& progress) {
    _levelData = &progress.levelData;
    _levelData->levelLoopIndex =
        ClampStored("levelData.levelLoopIndex", _levelData->levelLoopIndex, 1, std::numeric_limits<int>::max());
    _homeLevelOpened = progress.homeData.homeOpened;
}

// The level record is copied only when a different progress object is passed in; for the loaded
// one it is already up to date.
void LevelLoadService::UpdateProgress(PlayerProgress& progress) {
    // The service works on the tree's own record; only the home flag lives here.
    if (_levelData && _levelData != &progress.levelData) progress.levelData = *_levelData;
    progress.homeData.homeOpened = _homeLevelOpened;
}

std::unique_ptr<PlayerProgress> NewProgress(const IStaticDataService& staticData) {
    auto progress = std::make_unique<PlayerProgress>();
    progress->levelData.levelDataIndex = 0;
    progress->levelData.levelLoopIndex = 1;
    if (const MetaSettings* meta = staticData.ForGameplaySettings()) progress->metaData.money = meta->startMoney;
    progress->settingsData = SettingsData{true, true, true};
    progress->relationshipData = RelationshipSaveData{0, 0.f};
    if (const homebuild::HomeData* home = staticData.ForHomeData()) {
        // One saved room per configured room, in the same order.
        for (const homebuild::RoomData& room : home->rooms) {
            RoomSaveData saved;
            saved.opened = room.opened;
            saved.price = room.price;
            saved.openedItems = 0;
            progress->homeData.roomsData.push_back(saved);
        }
    }
    if (const ShopData* shop = staticData.ForShop()) {
        for (const ShopCategoryData& category : shop->items) {
            ShopCategorySaveData saved;
            saved.category = category.category;
            saved.selectedSkin = 0;
            // Items are saved by id together with their configured unlocked state, so goods that
            // start unlocked are owned from the first run.
            for (const SkinItemData& item : category.items)
                saved.items.push_back(ShopItemSaveData{item.id, item.unlocked});
            progress->shopData.categories.push_back(std::move(saved));
        }
    }
    return progress;
}

void LoadProgressState::Enter() {
    spdlog::error("LoadProgressState: Enter");
    std::unique_ptr<PlayerProgress> progress = _saveLoadService->LoadProgress();
    if (progress) {
        // Cleared on every start from a save, so the flag does not carry over from an earlier run.
        progress->metaData.gotMagicHelper = false;
    } else {
        progress = NewProgress(*_staticDataService);
    }
    const LevelsStorage* levels = _staticDataService->ForLevelsStorage();
    // Valid indexes run from 0 to Count() - 1: with 12 levels, a saved 12 restarts at 0 while 11
    // is kept. This comes before PlayableFrom, which then searches from an index inside the list.
    if (levels && (progress->levelData.levelDataIndex < 0 || progress->levelData.levelDataIndex >= levels->Count())) {
        // Content with fewer levels than the save remembers: start the list again rather than stall.
        spdlog::warn("LoadProgressState: saved level {} is not in the level list of {}; starting at level 0",
                     progress->levelData.levelDataIndex, levels->Count());
        progress->levelData.levelDataIndex = 0;
    }
    if (levels) progress->levelData.levelDataIndex = PlayableFrom(*levels, progress->levelData.levelDataIndex);
    // Copied out first, because the move on the next line leaves progress null.
    const int levelIndex = progress->levelData.levelDataIndex;
    _progressService->SetProgress(std::move(progress));
    _levelLoadService->EnterProgressLevel(levelIndex);
}

}  // namespace game
