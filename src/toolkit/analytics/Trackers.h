// The analytics trackers: each sends design events to one analytics back-end. Which trackers
// serve which event category comes from the analytics settings asset, matched by class name.
#pragma once

#include <string>

namespace game {

class DesignEvent;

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
