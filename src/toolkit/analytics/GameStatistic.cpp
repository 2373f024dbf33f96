#include "toolkit/analytics/GameStatistic.h"

#include "platform/prefs/PreferenceStore.h"

namespace game {

GameStatistic::GameStatistic(engine::PreferenceStore* prefs)
    : _prefs(prefs ? prefs : &engine::PreferenceStore::Main()) {
    _prefs->SetInt(LaunchCountKey, LaunchCount() + 1);
}

int GameStatistic::LaunchCount() const { return _prefs->GetInt(LaunchCountKey, 0); }

}  // namespace game
