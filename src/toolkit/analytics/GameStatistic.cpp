/*
 * Keeps play counters up to date from the game loop events on the event bus. The constructor
 * counts the launch and subscribes four handlers; OnStart records the level and restarts the
 * timing, and the other three fix the end time. Launches and level starts go to the preference
 * store, while the rest lives in members and starts afresh with each object.
 */
#include "toolkit/analytics/GameStatistic.h"

#include <cmath>

#include "platform/prefs/PreferenceStore.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/startup/ToolkitClock.h"

namespace game {

engine::PreferenceStore& GameStatistic::Prefs() const { return _prefs ? *_prefs : engine::PreferenceStore::Main(); }

namespace {

double GameStatisticSystemNow() { return ToolkitClock::Now(); }

}  // namespace

GameStatistic::GameStatistic(engine::PreferenceStore* prefs, std::function<double()> now)
    : _prefs(prefs), _now(now ? std::move(now) : GameStatisticSystemNow) {
    // A stored 4 becomes 5, and a store without the key gives 1. Each construction counts, so a
    // second object in the same run would add another launch.
    Prefs().SetInt(LaunchCountKey, LaunchCount() + 1);
    // Equal times make TimeSpendOnLevel return 0 until a level has been played.
    _levelStartTime = _levelEndTime = _now();
    auto& bus = EventsObserver::Instance();
    // The handlers are bound to this object's address, which is why copying is deleted and the
    // destructor has to remove them.
    bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), EventHandler::Of<&GameStatistic::OnWin>(this));
    bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail),
                         EventHandler::Of<&GameStatistic::OnFail>(this));
    bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Start),
                         EventHandler::Of<&GameStatistic::OnStart>(this));
    bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Leaved),
                         EventHandler::Of<&GameStatistic::OnLeaved>(this));
}

// Each event and handler pair has to match one from the constructor; one left out would leave the
// bus calling a destroyed object.
GameStatistic::~GameStatistic() {
    auto& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win),
                             EventHandler::Of<&GameStatistic::OnWin>(this));
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail),
                             EventHandler::Of<&GameStatistic::OnFail>(this));
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Start),
                             EventHandler::Of<&GameStatistic::OnStart>(this));
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Leaved),
                             EventHandler::Of<&GameStatistic::OnLeaved>(this));
}

int GameStatistic::LaunchCount() const { return Prefs().GetInt(LaunchCountKey, 0); }
int GameStatistic::LevelStartCount() const { return Prefs().GetInt(LevelStartCountKey, 0); }

// Start 100.0 and end 112.9 give 12. During a level the end still equals the start, so the result
// is 0 until a win, a fail or a leave.
int GameStatistic::TimeSpendOnLevel() const {
    const double spent = _levelEndTime - _levelStartTime;
    return spent <= 0.0 ? 0 : static_cast<int>(std::floor(spent));
}

void GameStatistic::OnStart(const EventPayload& data) {
    Prefs().SetInt(LevelStartCountKey, LevelStartCount() + 1);
    // Fields missing from the payload fall back to the defaults given here, so nothing of the
    // previous level remains.
    _levelNumber = EventsObserver::Get<int>(data, ObservableEventKeys::LevelNumber, 0);
    _levelCycleNumber = EventsObserver::Get<int>(data, ObservableEventKeys::LevelCycleNumber, 0);
    _levelIndex = EventsObserver::Get<int>(data, ObservableEventKeys::LevelIndex, 1);
    _currentLevelType = EventsObserver::Get<std::string>(data, ObservableEventKeys::LevelType);
    // Resetting the end as well keeps the previous level's end time out of the new measurement.
    _levelStartTime = _levelEndTime = _now();
}

void GameStatistic::OnWin(const EventPayload&) {
    ++_sessionLevel;
    _levelEndTime = _now();
}

void GameStatistic::OnFail(const EventPayload&) {
    // Wins and fails both count as a finished level, so replaying a failed level raises the number
    // again.
    ++_sessionLevel;
    _levelEndTime = _now();
}

// Leaving stops the timing but does not count as a finished level.
void GameStatistic::OnLeaved(const EventPayload&) { _levelEndTime = _now(); }

}  // namespace game
