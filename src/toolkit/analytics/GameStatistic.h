// GameStatistic: the play counters the toolkit keeps and the level events carry: launches and
// level starts ever (preference store), and in memory the levels finished this run, the last
// started level's numbers and type and the time spent on it. Made once per run, it counts the
// launch and subscribes to "Start", "Win", "Fail" and "Leaved" before any other manager, so the
// counters are up to date when the others hear those events.
#pragma once

#include <functional>
#include <string>

#include "toolkit/events/EventsObserver.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class GameStatistic {
public:
    static constexpr const char* LaunchCountKey = "LaunchCount";
    static constexpr const char* LevelStartCountKey = "LevelStartCount";

    // `now` gives monotonic seconds (the toolkit's clock when empty).
    explicit GameStatistic(engine::PreferenceStore* prefs = nullptr, std::function<double()> now = {});
    ~GameStatistic();
    GameStatistic(const GameStatistic&) = delete;
    GameStatistic& operator=(const GameStatistic&) = delete;

    int LaunchCount() const;
    int LevelStartCount() const;
    int SessionLevel() const { return _sessionLevel; }
    int LevelNumber() const { return _levelNumber; }
    int LevelCycleNumber() const { return _levelCycleNumber; }
    int LevelIndex() const { return _levelIndex; }
    const std::string& CurrentLevelType() const { return _currentLevelType; }
    // Whole seconds from the level's start to its end, the fraction dropped.
    int TimeSpendOnLevel() const;

    void OnStart(const EventPayload& data);
    void OnWin(const EventPayload& data);
    void OnFail(const EventPayload& data);
    void OnLeaved(const EventPayload& data);

private:
    // The given store, else the main one at each use: the process's toolkit outlives a run's
    // store (the in-process app tests start several runs).
    engine::PreferenceStore& Prefs() const;
    engine::PreferenceStore* _prefs;
    std::function<double()> _now;
    int _sessionLevel = 0;
    int _levelNumber = 0;
    int _levelCycleNumber = 0;
    int _levelIndex = 1;
    std::string _currentLevelType;
    double _levelStartTime = 0.0;
    double _levelEndTime = 0.0;
};

}  // namespace game
