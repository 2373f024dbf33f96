// RateUsManager: the in-game rate-us prompt, shown by the rate-us rules of the SDK settings.
#pragma once

#include "toolkit/settings/SDKSettings.h"

namespace game {

class GameStatistic;

class RateUsManager {
public:
    static constexpr const char* RateUsFirstLevelShowed = "rate_us_first_level_show";

    RateUsManager(const RateUsSettings& settings, GameStatistic* gameStatistic)
        : _settings(settings), _gameStatistic(gameStatistic) {}

    const RateUsSettings& Settings() const { return _settings; }

private:
    RateUsSettings _settings;  // a copy: the settings asset is released after start-up
    GameStatistic* _gameStatistic;
};

}  // namespace game
