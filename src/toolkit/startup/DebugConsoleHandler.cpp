/*
 * Provides the single console handler and passes it to the launcher once.
 */
#include "toolkit/startup/DebugConsoleHandler.h"

#include "toolkit/startup/DebugConsoleLauncher.h"

namespace game {

DebugConsoleHandler& DebugConsoleHandler::Instance() {
    static DebugConsoleHandler handler;
    return handler;
}

void DebugConsoleHandler::Init() {
    if (_started) return;
    // Set before the launch, so a repeated or nested Init returns at the check above.
    _started = true;
    DebugConsoleLauncher::Launch(Instance());
}

}  // namespace game
