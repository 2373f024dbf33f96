#include "toolkit/analytics/GameStatistic.h"

#include "platform/prefs/PreferenceStore.h"
#include "toolkit/events/EventsNameCreator.h"

namespace game {

GameStatistic::GameStatistic(engine::PreferenceStore* prefs)
    : _prefs(prefs ? prefs : &engine::PreferenceStore::Main()) {
    _prefs->SetInt(LaunchCountKey, LaunchCount() + 1);
    auto& bus = EventsObserver::Instance();
    for (GameLoopEnum e : {GameLoopEnum::Win, GameLoopEnum::Fail}) {
        bus.SubscribeToEvent(EventsNameCreator::GetName(e), EventHandler::Of<&GameStatistic::OnLevelEnded>(this));
    }
}

GameStatistic::~GameStatistic() {
    auto& bus = EventsObserver::Instance();
    for (GameLoopEnum e : {GameLoopEnum::Win, GameLoopEnum::Fail}) {
        bus.UnsubscribeFromEvent(EventsNameCreator::GetName(e), EventHandler::Of<&GameStatistic::OnLevelEnded>(this));
    }
}

int GameStatistic::LaunchCount() const { return _prefs->GetInt(LaunchCountKey, 0); }

}  // namespace game
