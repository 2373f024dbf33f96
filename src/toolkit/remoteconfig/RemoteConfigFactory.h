// RemoteConfigFactory: the value getters the settings asset selects: the GameAnalytics ones over
// our remote-configuration back-end when its GameAnalytics flag is set, DummyValue otherwise.
#pragma once

#include "toolkit/remoteconfig/IRemoteConfig.h"

namespace engine {
class RemoteConfigBackend;
}

namespace game {

class RemoteConfigFactory final : public IRemoteConfigFactory {
public:
    RemoteConfigFactory(bool gameAnalytics, const engine::RemoteConfigBackend* backend)
        : _gameAnalytics(gameAnalytics), _backend(backend) {}
    // Reads the flag from SDKSettings.
    explicit RemoteConfigFactory(const engine::RemoteConfigBackend* backend);

    std::unique_ptr<IRemoteConfigValueGetter<int>> CreateGetIntValue() override;
    std::unique_ptr<IRemoteConfigValueGetter<float>> CreateGetFloatValue() override;
    std::unique_ptr<IRemoteConfigValueGetter<std::string>> CreateGetStringValue() override;
    std::unique_ptr<IRemoteConfigValueGetter<bool>> CreateGetBoolValue() override;
    std::unique_ptr<DummyValue> CreateGetDummyValue() override;

private:
    bool _gameAnalytics;
    const engine::RemoteConfigBackend* _backend;
};

}  // namespace game
