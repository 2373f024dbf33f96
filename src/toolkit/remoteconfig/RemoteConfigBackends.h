// The remote-configuration back-ends the toolkit can run on: GameAnalyticsRemoteConfig over our
// remote-configuration service, DummyRemoteConfig (defaults only), NoInternetRemoteConfig (before
// the start-up picks the real one), and the ones kept for other builds.
#pragma once

#include "platform/runtime/Event.h"
#include "toolkit/remoteconfig/IRemoteConfig.h"

namespace engine {
class RemoteConfigBackend;
class CoroutineScheduler;
}  // namespace engine

namespace game {

class GameAnalyticsRemoteConfig final : public IRemoteConfig {
public:
    // The readiness watch runs on `scheduler` (the world's by default).
    explicit GameAnalyticsRemoteConfig(engine::RemoteConfigBackend* backend,
                                       engine::CoroutineScheduler* scheduler = nullptr);
    ~GameAnalyticsRemoteConfig() override;
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return _initialized; }
    bool IsConfigReady() const;

private:
    engine::Task CheckForConfigUpdate();

    engine::RemoteConfigBackend* _backend;
    engine::CoroutineScheduler* _scheduler;
    bool _initialized = false;
};

class DummyRemoteConfig final : public IRemoteConfig {
public:
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

class NoInternetRemoteConfig final : public IRemoteConfig {
public:
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return false; }
};

// Waits for a completion nobody signals: this build carries no such SDK.
class FirebaseRemoteConfig final : public IRemoteConfig {
public:
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return false; }
};

class DevToDevRemoteConfigListener {
public:
    static engine::Event<> OnConfigUpdated;
};

class DevToDevRemoteConfig final : public IRemoteConfig {
public:
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return _initialized; }

private:
    engine::Subscription _updated;
    bool _initialized = false;
};

class QuendaRemoteConfig final : public IRemoteConfig {
public:
    engine::Task InitAsync() override;
    bool IsInitialized() const override { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace game
