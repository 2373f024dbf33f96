// The game library's registration point: game components register their types with the engine
// here so templates and scenes can name them, and content folders are claimed in the catalog.
#include "flow/GameModule.h"

#include "appearance/AppearanceModule.h"
#include "appearance/clothes/ClothesModule.h"
#include "appearance/gates/GatesModule.h"
#include "core/input/InputService.h"
#include "demo/FeedbackDemo.h"
#include "demo/ModelViewer.h"
#include "demo/TestRoadDriver.h"
#include "flow/Game.h"
#include "flow/data/StaticDataService.h"
#include "meta/home/HomeModule.h"
#include "platform/object/ComponentRegistry.h"
#include "runner/OpponentMovement.h"
#include "runner/PlayerMovement.h"
#include "runner/RunnerGameplayModule.h"
#include "runner/RunnerPresentationModule.h"
#include "runner/level/GameSceneControl.h"
#include "runner/level/LevelRoadModule.h"
#include "runner/road/RoadElementsModule.h"
#include "runner/tricks/TricksModule.h"
#include "toolkit/ToolkitModule.h"
#include "ui/FaultNotice.h"
#include "ui/TapPrompt.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MenuScreensModule.h"

namespace game {

// Fills the component registry in one pass, partly with direct Register calls and partly through
// the helpers of the feature modules. A component that belongs to a module goes into that module's
// helper; the direct calls here are for types registered on their own.
void RegisterGameModule() {
    using engine::ComponentRegistry;
    // The string is the name by which templates and scenes refer to the type, so it is part of the
    // data format: changing it here means changing the content that uses it. The start-up chain
    // needs these first three, since GameRunner instantiates the bootstrapper template and the
    // bootstrapper then asks its input template for an InputHandler.
    ComponentRegistry::Register<GameRunner>("GameRunner");
    ComponentRegistry::Register<GameBootstrapper>("GameBootstrapper");
    ComponentRegistry::Register<InputHandler>("InputHandler");
    ComponentRegistry::Register<GameSceneControl>("GameSceneControl");
    ComponentRegistry::Register<FeedbackDemo>("FeedbackDemo");
    ComponentRegistry::Register<ModelViewer>("ModelViewer");
    ComponentRegistry::Register<PlayerMovement>("PlayerMovement");
    ComponentRegistry::Register<OpponentMovement>("OpponentMovement");
    ComponentRegistry::Register<TestRoadDriver>("TestRoadDriver");
    RegisterSharedUiComponents();
    RegisterScreenFramework();
    RegisterMenuScreens();
    RegisterLevelScreens();
    RegisterAppearanceComponents();
    RegisterClothesComponents();
    RegisterGateComponents();
    ComponentRegistry::Register<TapPrompt>("TapPrompt");
    ComponentRegistry::Register<FaultNotice>("FaultNotice");
    RegisterToolkitComponents();
    RegisterRunnerPresentation();
    RegisterRunnerGameplay();
    RegisterRoadElements();
    RegisterTrickComponents();
    RegisterLevelRoadComponents();
    homebuild::RegisterHomeComponents();
    // These two calls register asset kinds rather than component types.
    RegisterGameplayAssetKinds();
    RegisterToolkitAssetKinds();
    RegisterToolkitComponents();
}

}  // namespace game
