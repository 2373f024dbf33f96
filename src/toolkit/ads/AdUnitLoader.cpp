/*
 * Loads ad units on request and retries failed loads after growing delays. Load starts a request,
 * and the mediation callbacks report to OnLoaded or OnLoadFailed; the latter schedules RetryLater,
 * which calls Load again. The state kept for each format and unit pair prevents overlapping loads
 * and retries. Without a scheduler, a failed unit waits for the next Load call.
 */
#include "toolkit/ads/AdUnitLoader.h"
#include "toolkit/startup/ToolkitClock.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace game {

AdUnitLoader::AdUnitLoader(engine::AdMediation& mediation, engine::CoroutineScheduler* scheduler)
    : _mediation(mediation), _scheduler(scheduler) {
    for (engine::AdFormat format :
         {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded, engine::AdFormat::AppOpen}) {
        engine::AdCallbacks& callbacks = _mediation.Callbacks(format);
        _callbacks += callbacks.OnLoaded.Subscribe(
            [this, format](const engine::AdInfo& info) { OnLoaded(format, info.adUnitId); });
        _callbacks += callbacks.OnLoadFailed.Subscribe(
            [this, format](const std::string& unit, const engine::AdError&) { OnLoadFailed(format, unit); });
    }
}

AdUnitLoader::~AdUnitLoader() {
    if (_scheduler) _scheduler->StopAllFor(this);
}

double AdUnitLoader::RetryDelay(int failures) {
    // One failure gives FirstRetrySeconds times 1, three give it times 4, up to MaxRetrySeconds.
    // The inner max keeps a count of 0 from halving the first delay.
    const double delay = FirstRetrySeconds * std::pow(2.0, std::max(0, failures - 1));
    return std::min(delay, MaxRetrySeconds);
}

void AdUnitLoader::Load(engine::AdFormat format, const std::string& unit) {
    if (unit.empty()) return;
    UnitState& state = _units[{static_cast<int>(format), unit}];
    if (state.loading || state.retryWaiting || _mediation.IsAdReady(format, unit)) return;
    // Set before LoadAd, so a callback that runs inside the call can clear it.
    state.loading = true;
    _mediation.LoadAd(format, unit);
}

void AdUnitLoader::OnLoaded(engine::AdFormat format, const std::string& unit) {
    UnitState& state = _units[{static_cast<int>(format), unit}];
    state.loading = false;
    state.failures = 0;
}

void AdUnitLoader::OnLoadFailed(engine::AdFormat format, const std::string& unit) {
    UnitState& state = _units[{static_cast<int>(format), unit}];
    state.loading = false;
    ++state.failures;
    // A failure during a waiting retry is counted but starts no second timer.
    if (!_scheduler || state.retryWaiting) return;
    state.retryWaiting = true;
    const double delay = RetryDelay(state.failures);
    spdlog::info("AdUnitLoader: {} unit failed to load ({} in a row); retrying in {} s",
                 engine::AdMediation::FormatName(format), state.failures, delay);
    _scheduler->Start(RetryLater(format, unit, delay), this);
}

// The unit is taken by value so that the coroutine owns it across the wait.
engine::Task AdUnitLoader::RetryLater(engine::AdFormat format, std::string unit, double seconds) {
    co_await ToolkitClock::Wait(seconds);
    // Must be cleared first, since Load returns at once while a retry is waiting.
    _units[{static_cast<int>(format), unit}].retryWaiting = false;
    Load(format, unit);
}

const AdUnitLoader::UnitState* AdUnitLoader::Find(engine::AdFormat format, const std::string& unit) const {
    // Uses find because operator[] would insert a state for an unknown unit.
    auto it = _units.find({static_cast<int>(format), unit});
    return it == _units.end() ? nullptr : &it->second;
}

bool AdUnitLoader::IsLoading(engine::AdFormat format, const std::string& unit) const {
    const UnitState* state = Find(format, unit);
    return state && state->loading;
}

int AdUnitLoader::Failures(engine::AdFormat format, const std::string& unit) const {
    const UnitState* state = Find(format, unit);
    return state ? state->failures : 0;
}

}  // namespace game
