// The developer console: opened by a remote "IsDebug" that turns true in a later update, only in
// a developer build, and its mediation-debugger action reaching the ad SDK's debugger.
#include <gtest/gtest.h>

#include "platform/devtools/DevPanel.h"
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"
#include "toolkit/ToolkitTestKit.h"
#include "toolkit/remoteconfig/RemoteConfigBackends.h"
#include "toolkit/remoteconfig/RemoteConfigFactory.h"
#include "toolkit/remoteconfig/RemoteConfigManager.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"
#include "toolkit/startup/DebugConsole.h"
#include "toolkit/startup/DebugConsoleHandler.h"
#include "toolkit/startup/DebugConsoleLauncher.h"

namespace game {
namespace {

class DebugConsoleTest : public testkit::ToolkitFixture {};

TEST_F(DebugConsoleTest, ARemoteIsDebugOpensTheConsoleAtItsUpdateOnlyInADeveloperBuild) {
    engine::RemoteConfigBackend backend;
    backend.Configure({});
    backend.Start(0.0);
    RemoteConfigFactory factory(true, &backend);
    RemoteConfigManager manager(std::make_unique<NoInternetRemoteConfig>(), factory, &world.coroutines());
    RemoteConfigValues::SetManager(&manager);
    DebugConsoleHandler::Init();
    EXPECT_FALSE(DebugConsole::IsOpen()) << "IsDebug is off until the remote says otherwise";

    backend.SetOverride({{"IsDebug", "true"}});
    world.coroutines().Start(manager.SetImplementationAndInitAsync(
        std::make_unique<GameAnalyticsRemoteConfig>(&backend, &world.coroutines())));
    Frames(120);  // the update comes about a second after the values
    ASSERT_TRUE(RemoteConfigValues::IsDebug());
    EXPECT_EQ(DebugConsole::IsOpen(), DebugConsoleLauncher::IsDeveloperBuild());
    if (DebugConsole::IsOpen()) {
        int debuggers = 0;
        engine::Subscription opened = DebugConsoleHandler::OnShowMediationDebugger.Subscribe([&] { ++debuggers; });
        engine::DevControl* button = engine::DevPanel::Main().Find("Console", "Mediation debugger");
        ASSERT_NE(button, nullptr);
        button->press();
        EXPECT_EQ(debuggers, 1);
    }
    RemoteConfigValues::SetManager(nullptr);
}

}  // namespace
}  // namespace game
