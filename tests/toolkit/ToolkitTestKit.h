// Shared set-up of the toolkit tests: a world whose scheduler is stepped by fixed frames, an
// in-memory preference store as the main one, SDK settings with a key list made for the test,
// analytics settings, and the network switched by the test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/object/World.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/network/NetworkReachability.h"
#include "toolkit/settings/AnalyticsSettings.h"
#include "toolkit/settings/Encryption.h"
#include "toolkit/settings/SDKSettings.h"

namespace game::testkit {

inline std::string EncryptKeyList(const std::map<std::string, std::string>& keys) {
    nlohmann::json list{{"keys", nlohmann::json::array()}};
    for (const auto& [name, key] : keys) list["keys"].push_back({{"_keyName", name}, {"_key", key}});
    return Encryption::AESEncryption(list.dump()).value();
}

inline std::map<std::string, std::string> TestKeys() {
    return {{"MAX_SdkKey", "test-max-sdk-5f1c"},   {"MAX_InterKey", "test-inter-77aa"},
            {"MAX_RewardedKey", "test-rw-10be"},   {"MAX_AppOpenKey", "test-ao-c3d2"},
            {"MAX_BannerKey", "test-banner-e001"}, {"AF_SdkKey", "test-af-9911"},
            {"GA_GameKey", "test-ga-game-0042"},   {"GA_SecretKey", "test-ga-secret-abcd"}};
}

class ToolkitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetForTests();
        engine::NetworkReachability::ResetForTests();
        engine::NetworkReachability::SetScripted(true);
        engine::Time::Reset();
        engine::PreferenceStore::SetMain(&prefs);
        settings._textKeys = EncryptKeyList(TestKeys());
        SDKSettings::SetForTests(&settings);
        auto& data = analytics._platformsData.Datas.emplace_back();
        data.Platform = AnalyticsSettings::Platform::GooglePlay;
        data.trackersEnumHolder.LevelStartTrackers = {TrackersEnum::GALevelStartTracker};
        AnalyticsSettings::SetForTests(&analytics);
    }
    void TearDown() override {
        SDKSettings::SetForTests(nullptr);
        AnalyticsSettings::SetForTests(nullptr);
        engine::PreferenceStore::SetMain(nullptr);
        engine::NetworkReachability::ResetForTests();
        engine::Application::ResetForTests();
    }

    void SetNetwork(bool on) { engine::NetworkReachability::SetScripted(on); }

    // Fixed 1/60 s frames: the clock, then the world's routines.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Time::AdvanceFrame(1.0 / 60.0);
            world.coroutines().Tick();
        }
    }
    // Steps until `done` holds, at most `limit` frames; true when it held.
    template <class F>
    bool FramesUntil(F&& done, int limit = 1200) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }

    engine::World world;
    engine::PreferenceStore prefs;
    SDKSettings settings;
    AnalyticsSettings analytics;
};

}  // namespace game::testkit
