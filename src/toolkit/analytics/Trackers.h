// The analytics trackers: each sends design events to one analytics back-end. Which trackers
// serve which event category comes from the analytics settings asset, matched by class name.
// The game-analytics trackers send design events (every parameter as a custom field) and level
// progression events ("World", the level number, "Phase"); the attribution one sends in-app
// events; the dummy and offline ones only compose a line for the toolkit's logger.
#pragma once

#include <string>

namespace engine {
struct SdkBackends;
}

namespace game {

class DesignEvent;

// The SDK back-ends the trackers send to: the process's own unless a toolkit over other
// back-ends (a test's) has been made since.
class TrackerBackends {
public:
    static engine::SdkBackends& Current();
    static void Use(engine::SdkBackends* backends);
};

class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void TrackEvent(const DesignEvent& designEvent) = 0;
    // Namespace and class name ("game::GALevelStartTracker"); the settings name trackers by it.
    virtual std::string TypeName() const = 0;
};

#define GAME_TRACKER_CLASS(Cls)                                         \
    class Cls final : public ITracker {                                 \
    public:                                                             \
        void TrackEvent(const DesignEvent& designEvent) override;       \
        std::string TypeName() const override { return "game::" #Cls; } \
    }

GAME_TRACKER_CLASS(GADesignEventTracker);
GAME_TRACKER_CLASS(GALevelFailTracker);
GAME_TRACKER_CLASS(GALevelFinishTracker);
GAME_TRACKER_CLASS(GALevelStartTracker);
GAME_TRACKER_CLASS(AppsFlyerDesignEventsTracker);
GAME_TRACKER_CLASS(DummyEventTracker);
GAME_TRACKER_CLASS(NoInternetTracker);

#undef GAME_TRACKER_CLASS

}  // namespace game
