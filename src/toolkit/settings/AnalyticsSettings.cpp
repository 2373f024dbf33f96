/*
 * Keeps one shared copy of the analytics settings asset, filled on the first Instance call and
 * reset by Release. A settings object installed for tests takes precedence over that copy and
 * leaves its loaded state alone.
 */
#include "toolkit/settings/AnalyticsSettings.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/assets/Resources.h"

namespace game {

namespace {

const AnalyticsSettings* g_testAnalyticsSettings = nullptr;
bool g_analyticsSettingsLoaded = false;

AnalyticsSettings& LoadedAnalyticsSettings() {
    static AnalyticsSettings settings;
    return settings;
}

}  // namespace

AnalyticsSettings& AnalyticsSettings::Instance() {
    if (g_testAnalyticsSettings) return const_cast<AnalyticsSettings&>(*g_testAnalyticsSettings);
    if (!g_analyticsSettingsLoaded) {
        // Set before loading, so a failed load is logged once and the defaults stay in place until
        // Release allows another try.
        g_analyticsSettingsLoaded = true;
        const AnalyticsSettings* asset = engine::Resources::Load<AnalyticsSettings>(ResourcePath);
        LoadedAnalyticsSettings() = asset ? *asset : AnalyticsSettings();
        if (!asset) spdlog::error("AnalyticsSettings: {} did not load; no trackers are listed", ResourcePath);
    }
    return LoadedAnalyticsSettings();
}

void AnalyticsSettings::Release() {
    if (!g_analyticsSettingsLoaded) return;
    g_analyticsSettingsLoaded = false;
    // Clears the copy in place: references to the settings object stay valid but now read
    // defaults.
    LoadedAnalyticsSettings() = AnalyticsSettings();
    engine::Resources::Unload(ResourcePath);
}

void AnalyticsSettings::SetForTests(const AnalyticsSettings* settings) { g_testAnalyticsSettings = settings; }

const TrackersEnumHolder& AnalyticsSettings::GetTrackersFromCurrentPlatform() const {
    for (const Data& data : _platformsData.Datas) {
        if (data.Platform == CurrentPlatform) return data.trackersEnumHolder;
    }
    // Also reached after a failed load, since default settings hold no records.
    throw std::runtime_error(std::string(ResourcePath) + ": _platformsData.Datas: expected a GooglePlay record");
}

}  // namespace game
