/*
 * Starts the attribution back-end once its key has been read, then forwards paid interstitial,
 * rewarded and banner impressions to it as ad revenue. InitializeAsync runs the start sequence and
 * keeps the event subscriptions. OnRevenuePaid later turns each reported impression into one
 * revenue record.
 */
#include "toolkit/adapters/AppsFlyerInit.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/attribution/AttributionBackend.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

engine::Task AppsFlyerInit::InitializeAsync() {
    std::string key;
    try {
        key = SDKSettings::Instance().GetKey("AF_SdkKey");
    } catch (const std::runtime_error& e) {
        Fail(e.what());
        co_return;
    }
    // An empty key is not reported through Fail; the task just ends before the back-end is
    // touched.
    if (key.empty()) co_return;
    _attribution.SetDebug(false);
    _attribution.Init(key, "");
    _attribution.Start();
    _attribution.StartAdRevenue(false);
    // Subscribes only once, since a second run would otherwise report the same impression twice.
    if (_revenue.empty()) {
        for (engine::AdFormat format :
             {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded, engine::AdFormat::Banner}) {
            _revenue.push_back(_mediation.Callbacks(format).OnRevenuePaid.Subscribe(
                [this](const engine::AdInfo& info) { OnRevenuePaid(info); }));
        }
    }
}

void AppsFlyerInit::OnRevenuePaid(const engine::AdInfo& info) {
    // The amount is labelled USD without conversion, so info.revenue must already be in dollars.
    _attribution.LogAdRevenue(info.networkName, "AppsFlyerAdRevenueMediationNetworkTypeApplovinMax", info.revenue,
                              "USD",
                              {{"ad_unit", SDKSettings::Instance().NameOfKey(info.adUnitId)},
                               {"ad_type", engine::AdMediation::FormatName(info.format)},
                               {"placement", info.placement},
                               {"ecpm_payload", "encrypt"}});
}

void AppsFlyerInit::DebugInitilize() { spdlog::info("[SDKes] AppsFlyer Initilize"); }

}  // namespace game
