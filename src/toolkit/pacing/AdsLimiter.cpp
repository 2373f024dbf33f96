/*
 * Decides from elapsed time, level and launch count whether an ad may be shown now. Bus events for
 * hidden ads and started levels write the timestamps, the last ad's kind and the current level;
 * the query methods compare these with remote thresholds. The constructor sets the timestamps
 * before it subscribes, then counts the launch in the preference store. Play time is kept there
 * too and moves forward only when PlayedTime is called, so that query writes as well as reads.
 */
#include "toolkit/pacing/AdsLimiter.h"

#include <cmath>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Time.h"
#include "toolkit/events/AdEventNames.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/events/ObservableEventKeys.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"
#include "toolkit/startup/ToolkitClock.h"

namespace game {

engine::PreferenceStore& AdsLimiter::Prefs() const { return _prefs ? *_prefs : engine::PreferenceStore::Main(); }

AdsLimiter::Clock AdsLimiter::Clock::System() {
    // Time paused in a run is not play time: the toolkit's clock (the engine's unscaled time)
    // stands still with the game, so the cooldowns and the played seconds wait too.
    return Clock{[] { return ToolkitClock::Now(); }, [] { return engine::Time::time(); }};
}

AdsLimiter::AdsLimiter() : AdsLimiter(Clock::System()) {}

// Virtual calls from a constructor stay in this class: InitValues and InitEvents overridden in a
// derived limiter are not the ones run here.
AdsLimiter::AdsLimiter(Clock clock, engine::PreferenceStore* prefs) : _clock(std::move(clock)), _prefs(prefs) {
    const double now = _clock.now();
    _startUpTime = now;
    _lastAdTime = now;
    _lastAppOpenAdTime = now;
    InitValues();
    InitEvents();
    // Raised here, so CurrentSessionCount already includes this launch: with an empty store the
    // first one reads 1.
    Prefs().SetInt(SessionCountKey, CurrentSessionCount() + 1);
}

AdsLimiter::~AdsLimiter() { UnsubscribeEvents(); }

void AdsLimiter::InitValues() {
    const double now = _clock.now();
    // Back-dates the last ad by a full cooldown, so a launch does not start with a long wait. With
    // inters_cd at 30, SecondsSince gives 30 at once, and the strict test in IsInterOffCD passes
    // one second later.
    _lastAdTime = now - RemoteConfigValues::inters_cd();
    _lastAppOpenAdTime = now - RemoteConfigValues::app_open_cd();
    _startUpTime = now;
}

namespace {

const std::string& InterHidden() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hidden);
    return name;
}
const std::string& RewardedHidden() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hidden);
    return name;
}
const std::string& AppOpenHidden() {
    static const std::string name = EventsNameCreator::GetName(AdTypes::AppOpen, AdActionsEnum::Hidden);
    return name;
}
const std::string& LevelStart() {
    static const std::string name = EventsNameCreator::GetName(GameLoopEnum::Start);
    return name;
}

}  // namespace

void AdsLimiter::InitEvents() {
    auto& bus = EventsObserver::Instance();
    bus.SubscribeToEvent(InterHidden(), EventHandler::Of<&AdsLimiter::OnInterHiden>(this));
    bus.SubscribeToEvent(RewardedHidden(), EventHandler::Of<&AdsLimiter::OnRewardedHiden>(this));
    bus.SubscribeToEvent(AppOpenHidden(), EventHandler::Of<&AdsLimiter::OnAppOpenAdHidden>(this));
    bus.SubscribeToEvent(LevelStart(), EventHandler::Of<&AdsLimiter::OnLevelStarted>(this));
    bus.SubscribeToEvent(AdEventNames::AppOpenWatched, EventHandler::Of<&AdsLimiter::OnAppOpenWatched>(this));
}

void AdsLimiter::UnsubscribeEvents() {
    auto& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(InterHidden(), EventHandler::Of<&AdsLimiter::OnInterHiden>(this));
    bus.UnsubscribeFromEvent(RewardedHidden(), EventHandler::Of<&AdsLimiter::OnRewardedHiden>(this));
    bus.UnsubscribeFromEvent(AppOpenHidden(), EventHandler::Of<&AdsLimiter::OnAppOpenAdHidden>(this));
    bus.UnsubscribeFromEvent(LevelStart(), EventHandler::Of<&AdsLimiter::OnLevelStarted>(this));
    bus.UnsubscribeFromEvent(AdEventNames::AppOpenWatched, EventHandler::Of<&AdsLimiter::OnAppOpenWatched>(this));
}

int64_t AdsLimiter::SecondsSince(double since) const {
    const double elapsed = _clock.now() - since;
    // A start time ahead of the clock counts as 0, not as a negative time; 29.9 s gives 29.
    return elapsed <= 0.0 ? 0 : static_cast<int64_t>(std::floor(elapsed));
}

int AdsLimiter::CurrentSessionCount() const { return Prefs().GetInt(SessionCountKey, 0); }

// With the slice start at 10.0 and the clock at 12.7, 2 s join the stored total, the start moves
// to 12.0 and 0.7 s waits for the next call.
int64_t AdsLimiter::PlayedTime() {
    const int64_t whole = SecondsSince(_startUpTime);
    // Only the whole seconds counted move the slice start, so frequent reads do not lose the
    // fractions in between.
    _startUpTime += static_cast<double>(whole);
    const int64_t total = Prefs().GetInt64(PlayedTimeKey, 0) + whole;
    Prefs().SetInt(PlayedTimeKey, total);
    return total;
}

bool AdsLimiter::IsFirstInterAvaliable() {
    // Level or play time decides, not both. In level mode PlayedTime is not called here, and the
    // seconds stay pending until something else reads it.
    if (RemoteConfigValues::inters_uselvls()) return _curLevel >= RemoteConfigValues::inters_level();
    return PlayedTime() >= RemoteConfigValues::inters_seconds();
}

bool AdsLimiter::IsInterOffCD() {
    // The last ad's kind picks the cooldown. With a threshold of 30, 30.9 s still counts as 30 and
    // fails; 31 s passes.
    const int threshold = _lastAdIsInter ? RemoteConfigValues::inters_cd() : RemoteConfigValues::inters_cd_rv();
    return SecondsSince(_lastAdTime) > threshold;
}

bool AdsLimiter::IsAppOpenAdOffCD() { return SecondsSince(_lastAppOpenAdTime) > RemoteConfigValues::app_open_cd(); }

bool AdsLimiter::IsColdAppOpenAdAvailableByLaunchTime() {
    return _clock.gameTime() < static_cast<double>(RemoteConfigValues::app_open_delay());
}

// Strict on both sides: at exactly app_open_delay neither the cold nor the soft test passes.
bool AdsLimiter::IsSoftAppOpenAdAvailableByLaunchTime() {
    return _clock.gameTime() > static_cast<double>(RemoteConfigValues::app_open_delay());
}

bool AdsLimiter::IsMinSessionColdLaunchAppOpenAd() {
    // With app_open_launch at 2, the third launch is the first to pass.
    return RemoteConfigValues::app_open_launch() < CurrentSessionCount();
}

bool AdsLimiter::CanShowInter() { return IsFirstInterAvaliable() && IsInterOffCD() && _canShowInter; }
bool AdsLimiter::CanShowInterSimple() { return IsInterOffCD() && _canShowInter; }
bool AdsLimiter::CanShowRW() { return true; }
bool AdsLimiter::CanShowAppOpenAd() { return IsAppOpenAdOffCD(); }
bool AdsLimiter::CanShowBanner() { return _canShowBanner; }

void AdsLimiter::OnInterHiden(const EventPayload&) {
    _lastAdIsInter = true;
    _lastAdTime = _clock.now();
}

void AdsLimiter::OnRewardedHiden(const EventPayload&) {
    _lastAdIsInter = false;
    _lastAdTime = _clock.now();
}

void AdsLimiter::OnAppOpenAdHidden(const EventPayload&) { _lastAppOpenAdTime = _clock.now(); }

void AdsLimiter::OnAppOpenWatched(const EventPayload&) {
    _lastAdIsInter = true;
    _lastAdTime = _clock.now();
}

void AdsLimiter::OnLevelStarted(const EventPayload& data) {
    // The current level is the fallback for a payload without a level number.
    _curLevel = EventsObserver::Get<int>(data, ObservableEventKeys::LevelNumber, _curLevel);
}

}  // namespace game
