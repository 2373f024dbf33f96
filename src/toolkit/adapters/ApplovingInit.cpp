/*
 * Brings up the ad SDK as one step of the toolkit's start-up and requests its ad units.
 * InitializeAsync waits for the network, hooks up the callbacks, then passes on consent and keys
 * and starts the SDK. From there it polls _isInitialized, which OnSdkInitialized sets when the SDK
 * reports back. If the time runs out, RetryStart carries on in the background and the same
 * callback ends its loop.
 */
#include "toolkit/adapters/ApplovingInit.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/ads/AdUnitLoader.h"
#include "toolkit/consent/UserConsent.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/startup/ApplicationStatus.h"
#include "toolkit/startup/DebugConsoleHandler.h"
#include "toolkit/startup/ToolkitClock.h"

namespace game {

ApplovingInit::ApplovingInit(engine::AdMediation& mediation, engine::PreferenceStore* prefs,
                             engine::CoroutineScheduler* scheduler, AdUnitLoader* loader)
    : _mediation(mediation), _prefs(prefs), _scheduler(scheduler), _loader(loader), _adEvents(mediation, scheduler) {}

// RetryStart runs with this object as its owner and uses its members after each wait, so it must
// not outlive it.
ApplovingInit::~ApplovingInit() {
    if (_scheduler) _scheduler->StopAllFor(this);
}

// Can be called again without harm: the ad events register once, and the debugger is subscribed
// only while no subscription is active.
void ApplovingInit::RegisterCallbacks() {
    _adEvents.Register();
    if (!_debugger.Active()) {
        _debugger =
            DebugConsoleHandler::OnShowMediationDebugger.Subscribe([this] { _mediation.ShowMediationDebugger(); });
    }
}

void ApplovingInit::LoadUnit(engine::AdFormat format, const std::string& unit) {
    // Banners go straight to the SDK even when there is a loader.
    if (_loader && format != engine::AdFormat::Banner) {
        _loader->Load(format, unit);
    } else {
        _mediation.LoadAd(format, unit);
    }
}

engine::Task ApplovingInit::InitializeAsync() {
    if (_isInitialized || _mediation.IsInitialized()) {
        // An SDK started before (by an earlier start-up in this process) still needs its ad
        // callbacks turned into this toolkit's events.
        RegisterCallbacks();
        _isInitialized = true;
        co_return;
    }
    co_await engine::WaitUntil{[] { return ApplicationStatus::IsInternetReachable(); }};
    RegisterCallbacks();
    // On false the failure has already been recorded, and no retry is started, since the SDK was
    // never given a key.
    if (!AfterConsentCallback()) co_return;
    // The limit is counted from here, so time spent offline does not use it up. If the clock reads
    // 100 s now, the wait ends at 115 s at the latest.
    const double giveUpAt = ToolkitClock::Now() + InitTimeoutSeconds;
    co_await engine::WaitUntil{[this, giveUpAt] { return _isInitialized || ToolkitClock::Now() >= giveUpAt; }};
    // The wait ends for either reason; only the flag tells a started SDK from a timeout.
    if (_isInitialized) co_return;
    // Stays true even if a later retry succeeds, so it records that start-up went on without the
    // SDK, not the present state.
    _timedOut = true;
    Fail("the ad SDK did not start within " + std::to_string(static_cast<int>(InitTimeoutSeconds)) +
         " s; the game goes on without ads and asks it to start again every " +
         std::to_string(static_cast<int>(InitRetrySeconds)) + " s");
    if (_scheduler) _scheduler->Start(RetryStart(), this);
}

engine::Task ApplovingInit::RetryStart() {
    while (!_isInitialized) {
        co_await ToolkitClock::Wait(InitRetrySeconds);
        // Checked again after the wait because the SDK may have started meanwhile, and an attempt
        // still under way is left alone. The first retry comes about 45 s after the wait for the
        // SDK began: 15 s of timeout plus 30 s here.
        if (!_isInitialized && !_mediation.IsInitializing()) _mediation.InitializeSdk();
    }
}

bool ApplovingInit::AfterConsentCallback() {
    // The player's own answer, given before the adapters ran (ConsentFlow); never a yes on the
    // player's behalf.
    _mediation.SetHasUserConsent(UserConsent(_prefs).IsAccepted());
    const AdsSettings& ads = SDKSettings::Instance().adsSettings();
    _mediation.SetIsAgeRestrictedUser(ads.AgeRestrictedUser);
    _mediation.SetDoNotSell(ads.DoNotSell);
    // Subscribed before InitializeSdk, so a report that comes during that call is not missed. The
    // subscription is kept, so a start brought about by RetryStart is handled too.
    _initialized = _mediation.OnSdkInitialized.Subscribe([this] { OnSdkInitialized(); });
    std::map<std::string, std::string> keys;
    try {
        keys = SDKSettings::Instance().Decrypt();
    } catch (const std::runtime_error& e) {
        Fail(e.what());
        return false;
    }
    // A missing name gives an empty string instead of an exception; of the keys read here, only
    // the SDK's own is then checked.
    auto key = [&keys](const char* name) {
        auto it = keys.find(name);
        return it == keys.end() ? std::string() : it->second;
    };
    // Without a key the SDK cannot start, and waiting for it would hold every later adapter.
    if (key("MAX_SdkKey").empty()) {
        Fail("the key list has no MAX_SdkKey");
        return false;
    }
    _mediation.SetSdkKey(key("MAX_SdkKey"));
    _mediation.InitializeSdk();
    LoadUnit(engine::AdFormat::AppOpen, key("MAX_AppOpenKey"));
    LoadUnit(engine::AdFormat::Rewarded, key("MAX_RewardedKey"));
    LoadUnit(engine::AdFormat::Interstitial, key("MAX_InterKey"));
    LoadUnit(engine::AdFormat::Banner, key("MAX_BannerKey"));
    return true;
}

void ApplovingInit::OnSdkInitialized() {
    // Set before the units are prepared, so a key problem below cannot keep start-up waiting or
    // the retries running.
    _isInitialized = true;
    spdlog::info("MAX SDK Initialized");
    // The first key that throws skips the units after it, the banner included; the SDK still
    // counts as initialised.
    try {
        const SDKSettings& settings = SDKSettings::Instance();
        LoadUnit(engine::AdFormat::AppOpen, settings.GetKey("MAX_AppOpenKey"));
        LoadUnit(engine::AdFormat::Interstitial, settings.GetKey("MAX_InterKey"));
        LoadUnit(engine::AdFormat::Rewarded, settings.GetKey("MAX_RewardedKey"));
        _mediation.CreateBanner(settings.GetKey("MAX_BannerKey"), engine::AdMediation::BannerPosition::BottomCenter,
                                0x000000ff);
    } catch (const std::runtime_error& e) {
        spdlog::error("ApplovingInit: the ad units cannot be prepared: {}", e.what());
    }
}

void ApplovingInit::DebugInitilize() { spdlog::info("[SDKes] Applovin Initilize"); }

}  // namespace game
