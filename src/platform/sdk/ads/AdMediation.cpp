/*
 * Simulates an ad mediation SDK from a script, with no ad network behind it. Requests only record
 * deadlines relative to the last Tick; Tick then completes the start-up, resolves loads into ready
 * ads or failures, and ends the ad on screen. ShowAd consumes a ready ad, and Finish raises the
 * closing callbacks whether the ad ran out or was closed by hand. The presenter is optional, so
 * the same sequence of callbacks runs without a display.
 */
#include "platform/sdk/ads/AdMediation.h"

#include <spdlog/spdlog.h>

#include "platform/sdk/network/NetworkReachability.h"

namespace engine {

namespace {

// What the house ads promote: the game's own outfits and levels.
constexpr const char* kCreatives[] = {"Try the Winter outfit", "New level: the Office race", "Dress up as Medusa",
                                      "Play the Cocktail party level", "The Sporty set is waiting"};

}  // namespace

// Members are initialised in declaration order, so _script must be declared before _random for its
// seed to be readable here.
AdMediation::AdMediation() : _random(_script.seed) {}

const char* AdMediation::FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APP_OPEN";
        case AdFormat::Banner: return "BANNER";
    }
    return "UNKNOWN";
}

// Reseeding and rewinding the fill pattern make the same script give the same sequence of fills
// again. Pending loads keep the outcome and deadline they were given under the old script.
void AdMediation::SetScript(AdQaScript script) {
    _script = std::move(script);
    _random.seed(_script.seed);
    _fillIndex = 0;
    // A script that says nothing about the network leaves alone what a test or QA set before.
    if (_script.network || _scriptedNetwork) NetworkReachability::SetScripted(_script.network);
    _scriptedNetwork = _script.network.has_value();
}

void AdMediation::InitializeSdk() {
    // Repeated calls do nothing while a start is pending or done, so the deadline is not pushed
    // back.
    if (_initialized || _initAt) return;
    if (_sdkKey.empty()) {
        spdlog::error("AdMediation: no SDK key; the SDK does not start");
        return;
    }
    if (_script.initNeverCompletes) {
        spdlog::warn("AdMediation: scripted to never finish starting");
        return;
    }
    // Even with a delay of 0 the start completes in a later Tick, never inside this call.
    _initAt = _now + _script.initDelaySeconds;
}

// A pattern takes precedence over the fill rate and repeats: "101" gives fill, no fill, fill, then
// starts over. Characters other than '1' mean no fill. Without a pattern, a draw from 0 up to 1 is
// compared with the rate, so a rate of 0 never fills.
bool AdMediation::NextFill() {
    if (!_script.fillPattern.empty()) {
        const bool fills = _script.fillPattern[_fillIndex % _script.fillPattern.size()] == '1';
        ++_fillIndex;
        return fills;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < _script.fillRate;
}

std::string AdMediation::NextCreative() {
    constexpr size_t count = sizeof kCreatives / sizeof kCreatives[0];
    return kCreatives[_creativeIndex++ % count];
}

void AdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) return;  // the banner loads with CreateBanner
    ++_activity;
    // The outcome is drawn at request time, so pattern entries follow the order of requests. Loads
    // may be requested before the SDK has started; they wait in Tick until it has.
    _loads.push_back(PendingLoad{format, adUnitId, _now + _script.loadLatencySeconds, NextFill()});
}

bool AdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    // The key holds a view to avoid copying the unit id, which needs a map comparator that accepts
    // this mixed pair type.
    return _initialized && _ready.count(std::pair<int, std::string_view>{static_cast<int>(format), adUnitId}) > 0;
}

void AdMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    ++_activity;
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    info.placement = placement;
    const auto key = std::make_pair(static_cast<int>(format), adUnitId);
    auto it = _ready.find(key);
    // Only one ad plays at a time; a request made meanwhile fails but leaves its ready ad in place
    // for later.
    if (!_initialized || it == _ready.end() || _showing) {
        Callbacks(format).OnDisplayFailed.Raise(info, AdError{ErrorNotReady, "no ad ready to show"});
        return;
    }
    info.creative = it->second;
    info.revenue = format == AdFormat::Rewarded ? 0.012 : 0.006;
    // The ad is used up before the scripted display failure is checked, so trying again after that
    // failure needs a new load.
    _ready.erase(it);
    if (_script.displayFails) {
        Callbacks(format).OnDisplayFailed.Raise(info, AdError{ErrorDisplay, "the creative could not be displayed"});
        return;
    }
    // A negative close time, or one not below the watch time, means the ad plays to its end. With
    // a watch time of 30 and a close time of 10, the ad ends after 10 s without a reward, while
    // its countdown still runs towards 30.
    const bool early = _script.closeAfterSeconds >= 0.0 && _script.closeAfterSeconds < _script.watchSeconds;
    _showing = Showing{info, _now + (early ? _script.closeAfterSeconds : _script.watchSeconds),
                       _now + _script.watchSeconds, !early, _script.clickOnShow};
    Callbacks(format).OnDisplayed.Raise(info);
    Callbacks(format).OnRevenuePaid.Raise(info);
    if (_presenter) _presenter->Present(info, _script.watchSeconds);
}

void AdMediation::CloseShowingAd() {
    if (!_showing) return;
    // The state is copied and cleared before Finish, so a callback raised there may already show
    // the next ad.
    Showing showing = *_showing;
    showing.watchedToEnd = false;
    _showing.reset();
    Finish(showing);
}

void AdMediation::ClickShowingAd() {
    // The click is only noted; Finish raises OnClicked once, however often the ad was clicked.
    if (_showing) _showing->clicked = true;
}

// The caller must have cleared _showing. Callbacks run in a fixed order: click, then hidden, with
// the reward just before or just after hidden as the script says, so game code can be tried with
// both orders. Only a rewarded ad watched to its end pays out.
void AdMediation::Finish(const Showing& showing) {
    ++_activity;
    if (_presenter) _presenter->Dismiss();
    AdCallbacks& callbacks = Callbacks(showing.info.format);
    if (showing.clicked) callbacks.OnClicked.Raise(showing.info);
    const bool rewards = showing.info.format == AdFormat::Rewarded && showing.watchedToEnd;
    if (rewards && _script.rewardBeforeHide) callbacks.OnReceivedReward.Raise(showing.info, AdReward{});
    callbacks.OnHidden.Raise(showing.info);
    if (rewards && !_script.rewardBeforeHide) callbacks.OnReceivedReward.Raise(showing.info, AdReward{});
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position, uint32_t backgroundRgba) {
    _bannerUnit = adUnitId;
    _bannerPosition = position;
    _bannerColor = backgroundRgba;
    _bannerCreated = true;
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    // The banner must have been created with this same unit id, and a repeated call changes
    // nothing, so it does not move on to another creative.
    if (!_bannerCreated || adUnitId != _bannerUnit || _bannerVisible) return;
    _bannerVisible = true;
    if (_presenter) _presenter->SetBannerVisible(true, NextCreative());
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (adUnitId != _bannerUnit || !_bannerVisible) return;
    _bannerVisible = false;
    if (_presenter) _presenter->SetBannerVisible(false, {});
}

std::string AdMediation::DebuggerReport() const {
    std::string report = std::string("SDK: ") + (_initialized ? "initialised" : (_initAt ? "starting" : "not started"));
    report += std::string("\nConsent: ") + (_consent ? "yes" : "no") +
              ", age restricted: " + (_ageRestricted ? "yes" : "no") + ", do not sell: " + (_doNotSell ? "yes" : "no");
    for (const auto& [key, creative] : _ready) {
        report += std::string("\n") + FormatName(static_cast<AdFormat>(key.first)) + " " + key.second + ": ready (" +
                  creative + ")";
    }
    for (const PendingLoad& load : _loads) {
        report += std::string("\n") + FormatName(load.format) + " " + load.unit + ": loading";
    }
    report += std::string("\nBanner: ") + (_bannerCreated ? (_bannerVisible ? "showing" : "hidden") : "not created");
    // to_string prints six decimals, so the first four characters are enough: 0.5 shows as "0.50"
    // and 30 as "30.0".
    report += "\nScript: fill " + std::to_string(_script.fillRate).substr(0, 4) +
              (_script.fillPattern.empty() ? std::string() : " pattern " + _script.fillPattern) + ", watch " +
              std::to_string(_script.watchSeconds).substr(0, 4) + " s" +
              (_script.displayFails ? ", showing fails" : "");
    return report;
}

void AdMediation::ShowMediationDebugger() {
    spdlog::info("AdMediation: mediation debugger opened");
    if (_presenter) _presenter->ShowDebugger(DebuggerReport());
}

void AdMediation::Tick(double now) {
    // A clock started again (a new run in the same process) moves every deadline with it.
    if (now < _now) {
        // Keeps the waiting time that was left: with the old clock at 100 and a deadline of 102, a
        // restart at 0 shifts by -100 and the deadline becomes 2.
        const double shift = now - _now;
        for (PendingLoad& load : _loads) load.readyAt += shift;
        if (_initAt) *_initAt += shift;
        if (_showing) {
            _showing->endsAt += shift;
            _showing->creativeEndsAt += shift;
        }
    }
    _now = now;
    // Start-up is handled before loads, so loads already past their deadline resolve in the same
    // Tick.
    if (_initAt && now >= *_initAt) {
        _initAt.reset();
        _initialized = true;
        OnSdkInitialized.Raise();
    }
    // Loads resolve in request order; a callback may request new loads, which wait for a later Tick.
    std::vector<PendingLoad> due;
    // Due loads are moved out before any callback runs, because a callback that calls LoadAd
    // appends to _loads and could invalidate the iterator.
    for (auto it = _loads.begin(); it != _loads.end();) {
        if (_initialized && now >= it->readyAt) {
            due.push_back(*it);
            it = _loads.erase(it);
        } else {
            ++it;
        }
    }
    if (!due.empty()) ++_activity;
    for (const PendingLoad& load : due) {
        // The network is tested when the load resolves, not when it was requested, and a lost
        // connection overrides a planned fill.
        if (!NetworkReachability::IsReachable()) {
            Callbacks(load.format).OnLoadFailed.Raise(load.unit, AdError{ErrorNoNetwork, "no network"});
        } else if (!load.fills) {
            Callbacks(load.format).OnLoadFailed.Raise(load.unit, AdError{ErrorNoFill, "no fill"});
        } else {
            AdInfo info;
            info.adUnitId = load.unit;
            info.format = load.format;
            info.creative = NextCreative();
            // Stored before OnLoaded so that its handler can show the ad at once. A second load of
            // the same format and unit replaces the first, so at most one ad is ready for each
            // pair.
            _ready[{static_cast<int>(load.format), load.unit}] = info.creative;
            Callbacks(load.format).OnLoaded.Raise(info);
        }
    }
    if (_showing && now >= _showing->endsAt) {
        const Showing showing = *_showing;
        _showing.reset();
        Finish(showing);
    } else if (_showing && _presenter) {
        _presenter->UpdateCountdown(_showing->creativeEndsAt - now);
    }
}

}  // namespace engine
