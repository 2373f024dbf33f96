// GameStatistic: the play counters the toolkit keeps; made once per run, it counts the launch,
// and the levels finished in this run (SessionLevel, on the toolkit's "Win" and "Fail" events;
// made before the other managers, it hears them first).
#pragma once

#include "toolkit/events/EventsObserver.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class GameStatistic {
public:
    static constexpr const char* LaunchCountKey = "LaunchCount";

    explicit GameStatistic(engine::PreferenceStore* prefs = nullptr);
    ~GameStatistic();
    GameStatistic(const GameStatistic&) = delete;
    GameStatistic& operator=(const GameStatistic&) = delete;

    int LaunchCount() const;
    // Levels finished (won or lost) since this app start.
    int SessionLevel() const { return _sessionLevel; }

private:
    void OnLevelEnded(const EventPayload&) { ++_sessionLevel; }

    engine::PreferenceStore* _prefs;
    int _sessionLevel = 0;
};

}  // namespace game
