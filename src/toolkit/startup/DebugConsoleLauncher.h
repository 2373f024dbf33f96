// DebugConsoleLauncher: opens the developer console when the remote value "IsDebug" is true,
// now or at a later "RemoteConfigUpdated". Only a developer build (the developer panel compiled
// in) may open it: a remote switch must not hand players of a release build the console and the
// ad SDK's debugger.
#pragma once

#include "toolkit/events/EventsObserver.h"

namespace game {

class IDebugConsoleClickHandler;

class DebugConsoleLauncher {
public:
    // Once per process; later calls keep the first handler.
    static void Launch(IDebugConsoleClickHandler& handler);
    // Whether this build may open the console at all.
    static bool IsDeveloperBuild();

    // The remote-configuration launcher: opens the console when "IsDebug" holds.
    void OnRemoteConfigUpdated(const EventPayload& data);
    void TryOpen();

private:
    IDebugConsoleClickHandler* _handler = nullptr;
};

}  // namespace game
