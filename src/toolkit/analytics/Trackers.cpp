/*
 * Turns design events into calls on the SDK back-ends or into log lines. The sending trackers ask
 * TrackerBackends::Current at each event, so a call to Use also redirects trackers that already
 * exist. The three level trackers differ only in the status they hand to TrackersProgression.
 */
#include "toolkit/analytics/Trackers.h"

#include "platform/sdk/SdkBackends.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/events/Extensions.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {

// Not owned: the object given to Use has to outlive its use here, and passing null goes back to
// the main back-ends.
engine::SdkBackends* g_trackerBackends = nullptr;

void TrackersProgression(engine::GameAnalyticsBackend::ProgressionStatus status, const DesignEvent& e) {
    const std::string* number = e.Find("level_number");
    // An event without a level number is still sent, with an empty string in its place.
    TrackerBackends::Current().analytics.AddProgressionEvent(status, "World", number ? *number : std::string(), "Phase",
                                                             e.ToMap());
}

}  // namespace

engine::SdkBackends& TrackerBackends::Current() {
    return g_trackerBackends ? *g_trackerBackends : engine::SdkBackends::Main();
}

void TrackerBackends::Use(engine::SdkBackends* backends) { g_trackerBackends = backends; }

void GADesignEventTracker::TrackEvent(const DesignEvent& e) {
    TrackerBackends::Current().analytics.AddDesignEvent(e.EventName, std::nullopt, e.ToMap());
}

void GALevelStartTracker::TrackEvent(const DesignEvent& e) {
    TrackersProgression(engine::GameAnalyticsBackend::ProgressionStatus::Start, e);
}

void GALevelFinishTracker::TrackEvent(const DesignEvent& e) {
    TrackersProgression(engine::GameAnalyticsBackend::ProgressionStatus::Complete, e);
}

void GALevelFailTracker::TrackEvent(const DesignEvent& e) {
    TrackersProgression(engine::GameAnalyticsBackend::ProgressionStatus::Fail, e);
}

void AppsFlyerDesignEventsTracker::TrackEvent(const DesignEvent& e) {
    TrackerBackends::Current().attribution.LogEvent(e.EventName, e.ToMap());
}

void DummyEventTracker::TrackEvent(const DesignEvent& e) {
    // Passes Values rather than ToMap(), so ToJson receives the parameters in the order they were
    // added.
    TavroGamesLoger::DebugLog("[Dummy] Design event Name: " + e.EventName + " Values: " + Extensions::ToJson(e.Values));
}

// The event is not kept for sending later; only its name reaches the log.
void NoInternetTracker::TrackEvent(const DesignEvent& e) {
    TavroGamesLoger::DebugLog("Trying to track event with no internet connection, event name: " + e.EventName);
}

}  // namespace game
