// ApplovingInit: starts the ad-mediation SDK. It waits for the network, registers the SDK's ad
// callbacks (ApplovingAdEvents) and the console's mediation debugger, runs the consent step
// (which passes the player's stored answer and the privacy flags and starts the SDK with its
// key), and finishes when
// the SDK reports itself initialised; the initialised callback then prepares the ad units.
// The wait for the SDK is capped at InitTimeoutSeconds: after it the start-up goes on with no
// ads available, and the SDK is asked to start again every InitRetrySeconds until it does.
#pragma once

#include <string>

#include <memory>

#include "platform/runtime/Event.h"
#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/adapters/ApplovingAdEvents.h"
#include "toolkit/startup/ISDKInit.h"

namespace engine {
class PreferenceStore;
}

namespace game {

class AdUnitLoader;

class ApplovingInit final : public ISDKInit {
public:
    static constexpr const char* _consentKey = "AcceptedConcent";

    static constexpr double InitTimeoutSeconds = 15.0;
    static constexpr double InitRetrySeconds = 30.0;

    // `scheduler` runs the delayed ad events and the start retries; `loader` requests the units'
    // ads (straight from the SDK when none is given).
    explicit ApplovingInit(engine::AdMediation& mediation, engine::PreferenceStore* prefs = nullptr,
                           engine::CoroutineScheduler* scheduler = nullptr, AdUnitLoader* loader = nullptr);
    ~ApplovingInit() override;

    engine::Task InitializeAsync() override;
    void DebugInitilize() override;
    const char* Name() const override { return "ApplovingInit"; }

    bool IsInitialized() const { return _isInitialized; }
    // The wait for the SDK ran out and the start-up went on without it.
    bool TimedOut() const { return _timedOut; }
    const ApplovingAdEvents& AdEvents() const { return _adEvents; }

private:
    // False (and the adapter failed) when the key list cannot be read or has no SDK key.
    bool AfterConsentCallback();
    void OnSdkInitialized();
    void RegisterCallbacks();
    void LoadUnit(engine::AdFormat format, const std::string& unit);
    engine::Task RetryStart();

    engine::AdMediation& _mediation;
    engine::PreferenceStore* _prefs;  // null: the main store of the moment
    engine::CoroutineScheduler* _scheduler;
    AdUnitLoader* _loader;
    ApplovingAdEvents _adEvents;
    engine::Subscription _initialized;
    engine::Subscription _debugger;
    bool _isInitialized = false;
    bool _timedOut = false;
};

}  // namespace game
