/*
 * Starts the analytics back-end when both of its keys are present and passes it the paid
 * impressions of four ad formats. InitializeAsync reads the keys, configures and initializes the
 * back-end, subscribes to the revenue events and then waits for the start request to show. The
 * subscriptions are members, so they last beyond the task.
 */
#include "toolkit/adapters/GameAnalyticsInit.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/analytics/GameAnalyticsBackend.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

engine::Task GameAnalyticsInit::InitializeAsync() {
    std::string gameKey, secretKey;
    // Both reads share one try, so a throw on either key leads to Fail before anything is
    // initialized.
    try {
        const SDKSettings& settings = SDKSettings::Instance();
        gameKey = settings.GetKey("GA_GameKey");
        secretKey = settings.GetKey("GA_SecretKey");
    } catch (const std::runtime_error& e) {
        Fail(e.what());
        co_return;
    }
    if (gameKey.empty() || secretKey.empty()) co_return;
    // Session handling and build number are settings the SDK expects before Initialize.
    _analytics.SetManualSessionHandling(false);
    _analytics.SetBuild(BuildNumber);
    _analytics.Initialize(gameKey, secretKey);
    // A repeated run must not subscribe again, or impressions would be counted twice.
    if (_impressions.empty()) {
        for (engine::AdFormat format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded,
                                        engine::AdFormat::AppOpen, engine::AdFormat::Banner}) {
            _impressions.push_back(
                _mediation.Callbacks(format).OnRevenuePaid.Subscribe([this](const engine::AdInfo& info) {
                    _analytics.AddImpression(info.networkName, SDKSettings::Instance().NameOfKey(info.adUnitId),
                                             engine::AdMediation::FormatName(info.format), info.revenue);
                }));
        }
    }
    co_await engine::WaitUntil{[this] { return _analytics.IsStartRequested(); }};
}

void GameAnalyticsInit::DebugInitilize() { spdlog::info("[SDKes] GameAnalytics Initilize"); }

}  // namespace game
