/*
 * Decides when to open the star-rating prompt and what follows a rating. The constructor checks
 * the launch count and then subscribes to the level events; these lead through TryAutoShow to
 * ShowRateUs, which builds the view from a template and hands it ProcessRateUsSubmit for the
 * answer. A high rating goes out as a bus event. SessionLevel must already include the level just
 * finished when TryAutoShow reads it, or level 1 would not mean the first.
 */
#include "toolkit/rateus/RateUsManager.h"

#include <spdlog/spdlog.h>

#include "platform/assets/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/ObjectTemplate.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "toolkit/analytics/GameStatistic.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/rateus/RateUsView.h"

namespace game {

namespace {
const char* const kRateUsLevelEvents[] = {"Win", "Fail"};
}  // namespace

RateUsManager::RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic,
                             engine::PreferenceStore* prefs)
    : _settings(settings), _gameStatistic(gameStatistic), _prefs(prefs) {
    if (!_settings.IsEnabled) return;
    const int launches = _gameStatistic ? _gameStatistic->LaunchCount() : 0;
    // With NLaunchesToShow at 3, launches 3, 6 and 9 ask. The test for launches above 0 is needed
    // because 0 % 3 is also 0.
    if (_settings.NLaunchesToShow > 0 && launches > 0 && launches % _settings.NLaunchesToShow == 0) ShowRateUs({});
    for (const char* name : kRateUsLevelEvents) {
        EventsObserver::Instance().SubscribeToEvent(name, EventHandler::Of<&RateUsManager::AutoShow>(this));
    }
}

RateUsManager::~RateUsManager() {
    for (const char* name : kRateUsLevelEvents) {
        EventsObserver::Instance().UnsubscribeFromEvent(name, EventHandler::Of<&RateUsManager::AutoShow>(this));
    }
}

engine::PreferenceStore& RateUsManager::Store() const { return _prefs ? *_prefs : engine::PreferenceStore::Main(); }

bool RateUsManager::IsFirstLevelShowed() const {
    // Disabled reads as already shown, since no prompt will come.
    return !_settings.IsEnabled || Store().GetInt(RateUsFirstLevelShowed, 0) == 1;
}

void RateUsManager::TryAutoShow() {
    if (!_settings.IsEnabled || !_gameStatistic) return;
    const int level = _gameStatistic->SessionLevel();
    if (_settings.FirstLevelAutoShow && level == 1) {
        // Stored before the view is made, so the flag is set even when the template fails to load.
        Store().SetInt(RateUsFirstLevelShowed, 1);
        ShowRateUs({});
        return;
    }
    // Level 1 does not reach the period test, even with NLevelToShow at 1 and FirstLevelAutoShow
    // off.
    if (!_settings.AutoShow || level < 2) return;
    // -1 asks after every level; 0 (and any other value below 1) never asks, and is never a
    // divisor.
    const int period = _settings.NLevelToShow;
    // With a period of 3, levels 3, 6 and 9 ask.
    if (period == -1 || (period > 0 && level % period == 0)) ShowRateUs({});
}

void RateUsManager::ShowRateUs(std::function<void()> callback) {
    if (!_settings.IsEnabled) {
        if (callback) callback();
        return;
    }
    const std::string& path = _settings.ViewPrefab;
    const engine::ObjectTemplate* tmpl = path.empty() ? nullptr : engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::GameObject* go = tmpl ? engine::Instantiate(*tmpl) : nullptr;
    RateUsView* view = go ? go->GetComponent<RateUsView>() : nullptr;
    if (!view) {
        spdlog::error("{}: _rateUsSettings.ViewPrefab: {}", SDKSettings::ResourcePath,
                      path.empty() ? std::string("no rate-us view template is set")
                      : !tmpl      ? "the template '" + path + "' could not be loaded"
                                   : "the template '" + path + "' has no RateUsView on its root");
        // A template without a RateUsView on its root has been instantiated by now, so the stray
        // object is removed.
        if (go) engine::Destroy(go);
        if (callback) callback();
        return;
    }
    if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = ViewSortingOrder;
    ++_shownCount;
    spdlog::info("RateUsManager: asks the player for a rating (session level {})",
                 _gameStatistic ? _gameStatistic->SessionLevel() : 0);
    // The lambda keeps a raw pointer to this manager, which has to outlive the open view.
    view->Show([this](int stars) { ProcessRateUsSubmit(stars); }, std::move(callback));
}

void RateUsManager::ProcessRateUsSubmit(int starCount) {
    spdlog::info("RateUsManager: the player gave {} star{}", starCount, starCount == 1 ? "" : "s");
    // Four stars or fewer end here with just the log line.
    if (starCount >= 5 && _settings.IsEnabled) {
        EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow));
    }
}

}  // namespace game
