/*
 * Keeps one launcher for the process, which tries to open the console at launch and again at each
 * remote configuration update.
 */
#include "toolkit/startup/DebugConsoleLauncher.h"

#include <spdlog/spdlog.h>

#include "platform/devtools/DevPanel.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"
#include "toolkit/startup/DebugConsole.h"

namespace game {

namespace {

// A function-local static, so the address given to the event subscription stays valid after Launch
// returns.
DebugConsoleLauncher& ConsoleLauncherInstance() {
    static DebugConsoleLauncher launcher;
    return launcher;
}

}  // namespace

bool DebugConsoleLauncher::IsDeveloperBuild() { return engine::DevPanel::Available(); }

void DebugConsoleLauncher::Launch(IDebugConsoleClickHandler& handler) {
    DebugConsoleLauncher& launcher = ConsoleLauncherInstance();
    if (launcher._handler) return;
    launcher._handler = &handler;
    if (!IsDeveloperBuild()) return;
    // Subscribed before the first try, so a switch that turns true later still opens the console.
    EventsObserver::Instance().SubscribeToEvent(
        EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
        EventHandler::Of<&DebugConsoleLauncher::OnRemoteConfigUpdated>(&launcher));
    launcher.TryOpen();
}

void DebugConsoleLauncher::OnRemoteConfigUpdated(const EventPayload&) { TryOpen(); }

void DebugConsoleLauncher::TryOpen() {
    // Updates can arrive many times; the IsOpen test keeps a later one from building the controls
    // again.
    if (!_handler || !IsDeveloperBuild() || DebugConsole::IsOpen()) return;
    if (!RemoteConfigValues::IsDebug()) return;
    spdlog::info("DebugConsole: opened by the remote IsDebug switch");
    DebugConsole::Init(*_handler);
}

}  // namespace game
