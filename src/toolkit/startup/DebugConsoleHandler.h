// DebugConsoleHandler: what the developer console's actions do. Each action raises its static
// event; the mediation adapter listens to OnShowMediationDebugger and opens the ad SDK's
// debugger view. Init(), run once by the toolkit's start-up, hands the handler to the console
// launcher, which opens the console when remote configuration says "IsDebug" (developer builds
// only, see DebugConsoleLauncher).
#pragma once

#include "platform/runtime/Event.h"

namespace game {

class IDebugConsoleClickHandler {
public:
    virtual ~IDebugConsoleClickHandler() = default;
    virtual void RaiseLevelComplete() = 0;
    virtual void RaiseLevelFail() = 0;
    virtual void RaiseLoadNextLevel() = 0;
    virtual void RaiseLoadLevel(int level) = 0;
    virtual void RaiseShowMediationDebugger() = 0;
};

class DebugConsoleHandler final : public IDebugConsoleClickHandler {
public:
    static DebugConsoleHandler& Instance();

    static void Init();
    static bool IsStarted() { return _started; }

    static inline engine::Event<> OnCompleteLevel;
    static inline engine::Event<> OnFailLevel;
    static inline engine::Event<> OnNextLevelClick;
    static inline engine::Event<int> OnLevelClick;
    static inline engine::Event<> OnShowMediationDebugger;

    void RaiseLevelComplete() override { OnCompleteLevel.Raise(); }
    void RaiseLevelFail() override { OnFailLevel.Raise(); }
    void RaiseLoadNextLevel() override { OnNextLevelClick.Raise(); }
    void RaiseLoadLevel(int level) override { OnLevelClick.Raise(level); }
    void RaiseShowMediationDebugger() override { OnShowMediationDebugger.Raise(); }

private:
    static inline bool _started = false;
};

}  // namespace game
