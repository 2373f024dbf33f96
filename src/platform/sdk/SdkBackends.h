// SdkBackends: the vendor SDK back-ends of one run (ad mediation, attribution, game analytics,
// remote configuration), configured from the data directory (sdk-endpoints.json, ad-qa.json,
// remote-config.json) and advanced together by Tick on the main thread.
#pragma once

#include <filesystem>

#include "platform/sdk/ads/AdMediation.h"
#include "platform/sdk/ads/HouseAdView.h"
#include "platform/sdk/analytics/GameAnalyticsBackend.h"
#include "platform/sdk/attribution/AttributionBackend.h"
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"

namespace engine {

class PreferenceStore;

struct SdkBackends {
    AdMediation ads;
    HouseAdView adView{ads};  // draws what `ads` plays once it is given as the presenter
    AttributionBackend attribution;
    GameAnalyticsBackend analytics;
    RemoteConfigBackend remoteConfig;

    // Reads the endpoint and QA files of `dataDir` (problems are logged as errors and the faulty
    // members keep their defaults). An empty `dataDir` writes and reads nothing.
    void Configure(const std::filesystem::path& dataDir, PreferenceStore* prefs);
    const std::filesystem::path& DataDir() const { return _dataDir; }
    // Monotonic seconds.
    void Tick(double now);

    // The process's back-ends, configured from Application::persistentDataPath() on first use;
    // remote values are cached in whichever store is the main one when they arrive.
    static SdkBackends& Main();

private:
    std::filesystem::path _dataDir;
};

}  // namespace engine
