// GameStatistic: the play counters the toolkit keeps; made once per run, it counts the launch.
#pragma once

namespace engine {
class PreferenceStore;
}

namespace game {

class GameStatistic {
public:
    static constexpr const char* LaunchCountKey = "LaunchCount";

    explicit GameStatistic(engine::PreferenceStore* prefs = nullptr);

    int LaunchCount() const;

private:
    engine::PreferenceStore* _prefs;
};

}  // namespace game
