#include "toolkit/settings/AnalyticsSettings.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/assets/Resources.h"

namespace game {

namespace {

const AnalyticsSettings* g_testSettings = nullptr;
bool g_loaded = false;

AnalyticsSettings& Loaded() {
    static AnalyticsSettings settings;
    return settings;
}

}  // namespace

AnalyticsSettings& AnalyticsSettings::Instance() {
    if (g_testSettings) return const_cast<AnalyticsSettings&>(*g_testSettings);
    if (!g_loaded) {
        g_loaded = true;
        const AnalyticsSettings* asset = engine::Resources::Load<AnalyticsSettings>(ResourcePath);
        Loaded() = asset ? *asset : AnalyticsSettings();
        if (!asset) spdlog::error("AnalyticsSettings: {} did not load; no trackers are listed", ResourcePath);
    }
    return Loaded();
}

void AnalyticsSettings::Release() {
    if (!g_loaded) return;
    g_loaded = false;
    Loaded() = AnalyticsSettings();
    engine::Resources::Unload(ResourcePath);
}

void AnalyticsSettings::SetForTests(const AnalyticsSettings* settings) { g_testSettings = settings; }

const TrackersEnumHolder& AnalyticsSettings::GetTrackersFromCurrentPlatform() const {
    for (const Data& data : _platformsData.Datas) {
        if (data.Platform == CurrentPlatform) return data.trackersEnumHolder;
    }
    throw std::runtime_error(std::string(ResourcePath) + ": _platformsData.Datas: expected a GooglePlay record");
}

}  // namespace game
