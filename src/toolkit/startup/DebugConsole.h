// DebugConsole: the developer console. Once opened it stays for the process: a "Console" section
// on the developer panel whose buttons forward to the handler (complete, fail, next level, load a
// level, and the ad SDK's mediation debugger).
#pragma once

namespace game {

class IDebugConsoleClickHandler;

class DebugConsole {
public:
    static void Init(IDebugConsoleClickHandler& handler);
    static bool IsOpen() { return handler != nullptr; }

    static void ShowMediationDebugger();
    static void LoadNextLevel();
    static void CompleteLevel();
    static void FailLevel();
    static void LoadLevel(int level);

    static inline IDebugConsoleClickHandler* handler = nullptr;
};

}  // namespace game
