/*
 * Builds the console's panel section and sends each control's action through a static method to
 * the one stored handler. Init must run first; until then the actions do nothing.
 */
#include "toolkit/startup/DebugConsole.h"

#include <memory>
#include <string>

#include "platform/devtools/DevPanel.h"
#include "toolkit/startup/DebugConsoleHandler.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {

// The console's controls on the developer panel, kept for the process.
std::unique_ptr<engine::DevControls>& ConsoleControls() {
    // Empty until Init fills it.
    static std::unique_ptr<engine::DevControls> controls;
    return controls;
}

int& ConsoleLevelToLoad() {
    // Kept outside the controls so that the slider's two callbacks and the "Load level" button
    // share it. It starts inside the slider's range of 1 to 200.
    static int level = 1;
    return level;
}

}  // namespace

void DebugConsole::Init(IDebugConsoleClickHandler& consoleHandler) {
    // Only the address is kept, so the handler must outlive the console. From here on IsOpen() is
    // true.
    handler = &consoleHandler;
    TavroGamesLoger::DebugLog("[DebugConsole] inited");
    auto controls = std::make_unique<engine::DevControls>(engine::DevPanel::Main().Section("Console"));
    controls->Button("Mediation debugger", [] { ShowMediationDebugger(); })
        .Button("Complete level", [] { CompleteLevel(); })
        .Button("Fail level", [] { FailLevel(); })
        .Button("Next level", [] { LoadNextLevel(); })
        .IntSlider(
            "level to load", 1, 200, [] { return static_cast<int64_t>(ConsoleLevelToLoad()); },
            [](int64_t v) { ConsoleLevelToLoad() = static_cast<int>(v); })
        .Button("Load level", [] { LoadLevel(ConsoleLevelToLoad()); });
    // Stored in the static, since the local pointer would destroy the controls on return.
    ConsoleControls() = std::move(controls);
}

void DebugConsole::ShowMediationDebugger() {
    if (handler) handler->RaiseShowMediationDebugger();
}
void DebugConsole::LoadNextLevel() {
    if (handler) handler->RaiseLoadNextLevel();
}
void DebugConsole::CompleteLevel() {
    if (handler) handler->RaiseLevelComplete();
}
void DebugConsole::FailLevel() {
    if (handler) handler->RaiseLevelFail();
}
void DebugConsole::LoadLevel(int level) {
    if (handler) handler->RaiseLoadLevel(level);
}

}  // namespace game
