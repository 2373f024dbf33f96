#include "toolkit/analytics/Trackers.h"

#include "toolkit/analytics/DesignEvent.h"

namespace game {

// The events themselves reach the back-ends once the analytics manager builds them; until then
// a tracker has nothing to send.
void GADesignEventTracker::TrackEvent(const DesignEvent&) {}
void GALevelFailTracker::TrackEvent(const DesignEvent&) {}
void GALevelFinishTracker::TrackEvent(const DesignEvent&) {}
void GALevelStartTracker::TrackEvent(const DesignEvent&) {}
void AppsFlyerDesignEventsTracker::TrackEvent(const DesignEvent&) {}
void DummyEventTracker::TrackEvent(const DesignEvent&) {}
void NoInternetTracker::TrackEvent(const DesignEvent&) {}

}  // namespace game
