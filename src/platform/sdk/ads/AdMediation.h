// AdMediation: our ad-mediation SDK, serving house ads (creatives that promote the game's own
// outfits and levels). It has the operations a mediation SDK offers: privacy flags, an SDK key,
// initialisation (completing after the script's delay), per-unit load / ready / show for
// interstitial, rewarded and app-open ads, one banner, and the callbacks loaded, load-failed,
// displayed, clicked, display-failed, hidden, reward and revenue. Its behaviour follows an
// AdQaScript. Time passes only in Tick (main thread), so callbacks arrive on the main thread.
//
// A show plays the creative for watchSeconds (or until closeAfterSeconds when the script has the
// viewer close it early); a rewarded ad grants its reward only when watched to the end. The
// mediation keeps the time; a presenter (the UI that draws the creative, its countdown, its close
// button and the banner strip) only shows it and reports the viewer's close and tap back through
// CloseShowingAd and ClickShowingAd.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/sdk/ads/AdQaScript.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    std::string networkName = "HouseAds";
    std::string creative;  // what the house ad promotes
    double revenue = 0.0;  // in USD
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    virtual void Present(const AdInfo& info, double watchSeconds) = 0;
    virtual void UpdateCountdown(double secondsLeft) = 0;
    virtual void Dismiss() = 0;
    virtual void SetBannerVisible(bool visible, const std::string& creative) = 0;
    // The mediation debugger: a page with what the SDK knows (`report`, one line per fact).
    virtual void ShowDebugger(const std::string& report) { (void)report; }
};

struct AdCallbacks {
    Event<const AdInfo&> OnLoaded;
    Event<const std::string&, const AdError&> OnLoadFailed;  // ad unit, error
    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&, const AdError&> OnDisplayFailed;
    Event<const AdInfo&> OnHidden;
    Event<const AdInfo&, const AdReward&> OnReceivedReward;
    Event<const AdInfo&> OnRevenuePaid;
};

class AdMediation {
public:
    enum class BannerPosition { BottomCenter, TopCenter };

    static constexpr int ErrorNoFill = 204;
    static constexpr int ErrorNoNetwork = -1009;
    static constexpr int ErrorNotReady = -24;
    static constexpr int ErrorDisplay = -23;

    AdMediation();

    void SetScript(AdQaScript script);
    const AdQaScript& Script() const { return _script; }
    void SetPresenter(IAdPresenter* presenter) { _presenter = presenter; }

    void SetHasUserConsent(bool consent) { _consent = consent; }
    void SetIsAgeRestrictedUser(bool restricted) { _ageRestricted = restricted; }
    void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
    bool HasUserConsent() const { return _consent; }
    bool IsAgeRestrictedUser() const { return _ageRestricted; }
    bool IsDoNotSell() const { return _doNotSell; }

    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    // Completes (OnSdkInitialized) initDelaySeconds of Tick time later, never with
    // initNeverCompletes or without an SDK key.
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    bool IsInitializing() const { return _initAt.has_value(); }
    Event<> OnSdkInitialized;

    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const;
    // Needs a ready ad; otherwise OnDisplayFailed. The placement is reported back in AdInfo.
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);
    // The viewer closes the full-screen ad on screen before its end (no reward).
    void CloseShowingAd();
    // The viewer taps the creative.
    void ClickShowingAd();
    bool IsShowingAd() const { return _showing.has_value(); }

    void CreateBanner(const std::string& adUnitId, BannerPosition position, uint32_t backgroundRgba);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerShowing() const { return _bannerVisible; }

    AdCallbacks& Callbacks(AdFormat format) { return _callbacks[static_cast<int>(format)]; }

    // The mediation debugger: the SDK's state, its units and its script, one line each; shown
    // by the presenter.
    std::string DebuggerReport() const;
    void ShowMediationDebugger();

    // Monotonic seconds.
    void Tick(double now);
    double Now() const { return _now; }

    static const char* FormatName(AdFormat format);

    // Counts what the SDK did (load requests, loads resolved, shows, closes), so a caller can tell
    // a frame in which ads were busy.
    uint64_t ActivityCount() const { return _activity; }

private:
    struct PendingLoad {
        AdFormat format;
        std::string unit;
        double readyAt;
        bool fills;
    };
    struct Showing {
        AdInfo info;
        double endsAt;  // when the show ends (early when the script closes it)
        double creativeEndsAt;
        bool watchedToEnd;
        bool clicked;
    };

    bool NextFill();
    std::string NextCreative();
    void Finish(const Showing& showing);

    AdQaScript _script;
    IAdPresenter* _presenter = nullptr;
    AdCallbacks _callbacks[4];
    std::string _sdkKey;
    bool _consent = false, _ageRestricted = false, _doNotSell = false;
    bool _initialized = false;
    bool _scriptedNetwork = false;
    std::optional<double> _initAt;
    double _now = 0.0;
    std::vector<PendingLoad> _loads;
    // Orders (format, unit) keys and looks them up by a unit's view, so asking whether an ad is
    // ready (every frame, by a live reward button) copies nothing.
    struct ReadyKeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.first != b.first) return a.first < b.first;
            return std::string_view(a.second) < std::string_view(b.second);
        }
    };
    std::map<std::pair<int, std::string>, std::string, ReadyKeyLess> _ready;  // (format, unit) -> creative
    std::optional<Showing> _showing;
    std::string _bannerUnit;
    BannerPosition _bannerPosition = BannerPosition::BottomCenter;
    uint32_t _bannerColor = 0x000000ff;
    bool _bannerCreated = false, _bannerVisible = false;
    std::mt19937_64 _random;
    size_t _fillIndex = 0, _creativeIndex = 0;
    uint64_t _activity = 0;
};

}  // namespace engine
