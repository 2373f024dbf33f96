#include "toolkit/adapters/ApplovingInit.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/ads/AdMediation.h"
#include "toolkit/consent/UserConsent.h"
#include "toolkit/settings/SDKSettings.h"
#include "toolkit/startup/ApplicationStatus.h"

namespace game {

ApplovingInit::ApplovingInit(engine::AdMediation& mediation, engine::PreferenceStore* prefs)
    : _mediation(mediation), _prefs(prefs) {}

engine::Task ApplovingInit::InitializeAsync() {
    if (_isInitialized || _mediation.IsInitialized()) {
        _isInitialized = true;
        co_return;
    }
    co_await engine::WaitUntil{[] { return ApplicationStatus::IsInternetReachable(); }};
    if (!AfterConsentCallback()) co_return;
    co_await engine::WaitUntil{[this] { return _isInitialized; }};
}

bool ApplovingInit::AfterConsentCallback() {
    // The player's own answer, given before the adapters ran (ConsentFlow); never a yes on the
    // player's behalf.
    _mediation.SetHasUserConsent(UserConsent(_prefs).IsAccepted());
    const AdsSettings& ads = SDKSettings::Instance().adsSettings();
    _mediation.SetIsAgeRestrictedUser(ads.AgeRestrictedUser);
    _mediation.SetDoNotSell(ads.DoNotSell);
    _initialized = _mediation.OnSdkInitialized.Subscribe([this] { OnSdkInitialized(); });
    std::map<std::string, std::string> keys;
    try {
        keys = SDKSettings::Instance().Decrypt();
    } catch (const std::runtime_error& e) {
        Fail(e.what());
        return false;
    }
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
    _mediation.LoadAd(engine::AdFormat::AppOpen, key("MAX_AppOpenKey"));
    _mediation.LoadAd(engine::AdFormat::Rewarded, key("MAX_RewardedKey"));
    _mediation.LoadAd(engine::AdFormat::Interstitial, key("MAX_InterKey"));
    _mediation.LoadAd(engine::AdFormat::Banner, key("MAX_BannerKey"));
    return true;
}

void ApplovingInit::OnSdkInitialized() {
    _isInitialized = true;
    spdlog::info("MAX SDK Initialized");
    try {
        const SDKSettings& settings = SDKSettings::Instance();
        _mediation.LoadAd(engine::AdFormat::AppOpen, settings.GetKey("MAX_AppOpenKey"));
        _mediation.LoadAd(engine::AdFormat::Interstitial, settings.GetKey("MAX_InterKey"));
        _mediation.LoadAd(engine::AdFormat::Rewarded, settings.GetKey("MAX_RewardedKey"));
        _mediation.CreateBanner(settings.GetKey("MAX_BannerKey"), engine::AdMediation::BannerPosition::BottomCenter,
                                0x000000ff);
    } catch (const std::runtime_error& e) {
        spdlog::error("ApplovingInit: the ad units cannot be prepared: {}", e.what());
    }
}

void ApplovingInit::DebugInitilize() { spdlog::info("[SDKes] Applovin Initilize"); }

}  // namespace game
