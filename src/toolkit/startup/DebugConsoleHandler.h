// DebugConsoleHandler: the developer console launcher, started once with the toolkit.
#pragma once

namespace game {

class DebugConsoleHandler {
public:
    static void Init() { _started = true; }
    static bool IsStarted() { return _started; }

private:
    static inline bool _started = false;
};

}  // namespace game
