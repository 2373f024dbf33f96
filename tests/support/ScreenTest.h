// The screens' test fixture: a UI test on the shipped content with clean clocks and tweens, a
// frame loop that runs the animators and tweens, and the screen manager. A fixture registers its
// services in its own SetUp after ScreenTest::SetUp, then calls StartScreens.
#pragma once

#include <filesystem>

#include "core/services/AllServices.h"
#include "platform/EngineModule.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiTestSupport.h"
#include "ui/components/SharedUiComponents.h"
#include "ui/framework/ScreenFrameworkModule.h"
#include "ui/framework/UiEventSystem.h"
#include "ui/framework/UiScreenManager.h"
#include "ui/framework/ViewsSorter.h"
#include "ui/screens/LevelScreensModule.h"
#include "ui/screens/MenuScreensModule.h"

namespace game::fixtures {

class ScreenTest : public engine::test::UiTest {
protected:
    // A frame of the screens' tests: their animations last a few tenths of a second.
    static constexpr double kScreenFrameSeconds = 0.1;

    // The components and screens the shipped screen templates are built of (a fixture's
    // SetUpTestSuite calls it, and adds what else its screens hold).
    static void RegisterScreens() {
        engine::RegisterEngineModule();
        RegisterScreenFramework();
        RegisterSharedUiComponents();
        RegisterLevelScreens();
        RegisterMenuScreens();
    }

    void SetUp() override {
        UiTest::SetUp();
        engine::Time::Reset();
        engine::TweenManager::Main().Reset();
        _previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(STYLESPRINT_ASSETS);
    }
    void TearDown() override {
        AllServices::Container().Clear();
        engine::TweenManager::Main().Reset();
        engine::Resources::SetRoot(_previousRoot);
        ui::UiEventSystem::Initialize();
        ui::ViewsSorter::Initialize();
        UiTest::TearDown();
        engine::Time::Reset();
    }

    // Once the services are registered: the loop's animators and tweens, and the screen manager.
    void StartScreens() {
        loop.AddSystem(&engine::AnimatorSystem::Instance());
        loop.AddSystem(&tweens);
        manager = world.CreateGameObject("UiScreenManager")->AddComponent<ui::UiScreenManager>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame(kScreenFrameSeconds);
    }

    engine::TweenSystem tweens;
    engine::FrameLoop loop{world};
    ui::UiScreenManager* manager = nullptr;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace game::fixtures
