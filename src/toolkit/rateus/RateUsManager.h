// RateUsManager: asks the player for a star rating at the moments the rate-us settings give:
// every NLaunchesToShow-th launch at start-up, after the first finished level of each run
// (FirstLevelAutoShow), and after every NLevelToShow-th finished level of the run (AutoShow;
// -1: after every level, 0 or any other value below 1: never). Levels are counted by the
// GameStatistic on the toolkit's "Win" and "Fail" events. A rating of five stars raises
// "RequestNativeShow", which sends the player on to the store's review flow. With IsEnabled off
// nothing is ever shown.
#pragma once

#include <functional>

#include "toolkit/events/EventsObserver.h"
#include "toolkit/settings/SDKSettings.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class GameStatistic;
class RateUsView;

class RateUsManager {
public:
    static constexpr const char* RateUsFirstLevelShowed = "rate_us_first_level_show";
    // The prompt sits above the game's screens and below the consent view.
    static constexpr int ViewSortingOrder = 30500;

    // `prefs` null: whichever store is the main one when it is used. May show the launch prompt
    // at once.
    RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic,
                  engine::PreferenceStore* prefs = nullptr);
    ~RateUsManager();
    RateUsManager(const RateUsManager&) = delete;
    RateUsManager& operator=(const RateUsManager&) = delete;

    // Creates the view and shows it; `callback` (may be empty) runs once the view has closed, or
    // at once when there is no view to show (disabled, or a template that does not load).
    void ShowRateUs(std::function<void()> callback);
    bool IsFirstLevelShowed() const;

    const RateUsSettings& Settings() const { return _settings; }
    // How many prompts were opened in this run.
    int ShownCount() const { return _shownCount; }

private:
    void AutoShow(const EventPayload&) { TryAutoShow(); }
    void TryAutoShow();
    void ProcessRateUsSubmit(int starCount);
    engine::PreferenceStore& Store() const;

    RateUsSettings _settings;  // a copy: the settings asset is released after start-up
    GameStatistic* _gameStatistic;
    engine::PreferenceStore* _prefs;
    int _shownCount = 0;
};

}  // namespace game
