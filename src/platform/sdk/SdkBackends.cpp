/*
 * Reads the endpoint and ad script files once, gives each back-end its share of the settings, and
 * then drives all four from one Tick. Main builds the shared instance on first use and connects
 * the ad player to its view.
 */
#include "platform/sdk/SdkBackends.h"

#include <spdlog/spdlog.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/sdk/network/SdkEndpoints.h"

namespace engine {

void SdkBackends::Configure(const std::filesystem::path& dataDir, PreferenceStore* prefs) {
    _dataDir = dataDir;
    std::vector<std::string> errors;
    SdkEndpoints endpoints;
    AdQaScript script;
    // With no directory, the default-constructed endpoints and script are still handed to the
    // back-ends below.
    if (!dataDir.empty()) {
        endpoints = SdkEndpoints::Load(dataDir / SdkEndpoints::FileName, errors);
        script = AdQaScript::Load(dataDir / AdQaScript::FileName, errors);
    }
    for (const std::string& e : errors) spdlog::error("{}", e);
    ads.SetScript(script);
    analytics.Configure({dataDir, endpoints.analyticsCollectorUrl, endpoints.timeoutMs});
    attribution.Configure({dataDir, endpoints.attributionCollectorUrl, endpoints.timeoutMs});
    RemoteConfigBackend::Settings remote;
    remote.url = endpoints.remoteConfigUrl;
    remote.timeoutMs = endpoints.timeoutMs;
    if (!dataDir.empty()) remote.overrideFile = dataDir / "remote-config.json";
    remote.prefs = prefs;
    remoteConfig.Configure(std::move(remote));
}

void SdkBackends::Tick(double now) {
    ads.Tick(now);
    attribution.Tick(now);
    analytics.Tick(now);
    remoteConfig.Tick(now);
}

SdkBackends& SdkBackends::Main() {
    static SdkBackends* backends = [] {
        auto* b = new SdkBackends();  // lives for the process, like the SDKs it stands for
        b->Configure(Application::persistentDataPath(), nullptr);
        // The view holds a reference to ads, and ads now points back at the view, so this object
        // must stay at one address; it is allocated once and never moved or deleted.
        b->ads.SetPresenter(&b->adView);
        return b;
    }();
    return *backends;
}

}  // namespace engine
