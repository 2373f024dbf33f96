/*
 * Fills the service registry while the state is being constructed, and uses Enter only to load the
 * first scene and pass control to LoadProgressState from the load callback. The services are built
 * one after another, each taking the ones it needs from the registry as raw pointers, so the order
 * of registration is the order of dependency. Those that hold saved progress are then handed to
 * the game factory as persistent watchers.
 */
#include "flow/states/BootstrapState.h"

#include "appearance/rating/RatingSystem.h"
#include "core/assets/IAssets.h"
#include "core/fx/FXService.h"
#include "core/input/InputService.h"
#include "core/progress/SaveLoadService.h"
#include "core/settings/SettingsService.h"
#include "core/sound/SoundsService.h"
#include "flow/data/StaticDataService.h"
#include "flow/factory/GameFactory.h"
#include "flow/levels/LevelLoadService.h"
#include "meta/MoneyService.h"
#include "meta/RelationshipService.h"
#include "meta/RewardService.h"
#include "meta/ShopService.h"
#include "toolkit/SDKService.h"
#include "toolkit/startup/TavroToolKit.h"
#include "ui/UISpawnerService.h"

namespace game {

// The registry is filled here and not in Enter because GameStateMachine constructs its other
// states right after this one and reads their services from the same registry.
BootstrapState::BootstrapState(IGameStateMachine* stateMachine, SceneLoader* sceneLoader, InputHandler* inputHandler,
                               AllServices& services)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _services(services), _inputHandler(inputHandler) {
    RegisterServices();
    AddProgressWatchers();
}

void BootstrapState::Enter() {
    // The callback keeps a pointer to this state, which the state machine owns, so the machine has
    // to outlive the load.
    _sceneLoader->Load(
        Initial, [this] { EnterLoadLevel(); }, /*reloadCheck=*/true);
}

void BootstrapState::EnterLoadLevel() { _stateMachine->Enter<LoadProgressState>(); }

// A service must stand below everything its constructor takes. SaveLoadService needs progress and
// the factory, LevelLoadService needs SaveLoadService, and UISpawnerService needs
// LevelLoadService, so moving one of them up would ask for a service not yet registered.
void BootstrapState::RegisterServices() {
    auto& s = _services;
    auto staticData = std::make_shared<StaticDataService>();
    // Loading runs before the services below are built, since many of them receive the static data
    // in their constructors.
    staticData->Load();
    s.RegisterSingle<IStaticDataService>(staticData);
    // The machine is still inside its own constructor at this point, so services may keep the
    // pointer but must not enter a state through it yet.
    s.RegisterUnowned<IGameStateMachine>(_stateMachine);
    s.RegisterSingle<IPersistentProgressService>(std::make_shared<PersistentProgressService>());
    s.RegisterSingle<IAssets>(std::make_shared<AssetProvider>());
    s.RegisterSingle<IInputService>(std::make_shared<InputService>(_inputHandler));
    s.RegisterSingle<IFXService>(std::make_shared<FXService>(s.Single<IStaticDataService>()));
    s.RegisterSingle<IGameFactory>(std::make_shared<GameFactory>(s.Single<IAssets>(), s.Single<IFXService>()));
    s.RegisterSingle<ISaveLoadService>(
        std::make_shared<SaveLoadService>(s.Single<IPersistentProgressService>(), s.Single<IGameFactory>()));
    s.RegisterSingle<ILevelLoadService>(std::make_shared<LevelLoadService>(
        s.Single<IGameStateMachine>(), s.Single<IStaticDataService>(), s.Single<ISaveLoadService>()));
    s.RegisterSingle<IMoneyService>(std::make_shared<MoneyService>());
    s.RegisterSingle<IUISpawnerService>(std::make_shared<UISpawnerService>(s.Single<ILevelLoadService>()));
    s.RegisterSingle<IRelationshipService>(std::make_shared<RelationshipService>(s.Single<IStaticDataService>()));
    s.RegisterSingle<IShopService>(std::make_shared<ShopService>(s.Single<IStaticDataService>()));
    s.RegisterSingle<ISettingsService>(std::make_shared<SettingsService>());
    s.RegisterSingle<IRewardService>(std::make_shared<RewardService>(s.Single<IStaticDataService>()));
    s.RegisterSingle<ISoundsService>(
        std::make_shared<SoundsService>(s.Single<IStaticDataService>(), s.Single<ISettingsService>()));
    s.RegisterSingle<IRatingSystem>(std::make_shared<RatingSystem>(s.Single<IStaticDataService>()));
    s.RegisterSingle<ISDKService>(std::make_shared<SDKService>());
    // The toolkit starts beside the game; nothing here waits for it.
    TavroToolKit::Instance().Initilize();
}

// Needs RegisterServices to have run. On a level load LoadLevelState passes the saved progress to
// the factory's persistent writers before its other readers.
void BootstrapState::AddProgressWatchers() {
    IGameFactory* factory = _services.Single<IGameFactory>();
    factory->RegisterPersistent(_services.Single<ILevelLoadService>());
    factory->RegisterPersistent(_services.Single<IMoneyService>());
    factory->RegisterPersistent(_services.Single<IRelationshipService>());
    factory->RegisterPersistent(_services.Single<IShopService>());
    factory->RegisterPersistent(_services.Single<ISettingsService>());
    factory->RegisterPersistent(_services.Single<IRewardService>());
}

}  // namespace game
