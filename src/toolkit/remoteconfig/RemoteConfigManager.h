// RemoteConfigManager: typed remote values with a default, asked of the back-end at each read
// (nothing is cached, so values arriving later count from the next read), and the switch from
// the start-up's offline back-end to the real one.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/Coroutine.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/remoteconfig/IRemoteConfig.h"

namespace game {

class RemoteConfigManager {
public:
    // Starts `implementation`'s InitAsync on `scheduler` (the world's by default) without waiting.
    RemoteConfigManager(std::unique_ptr<IRemoteConfig> implementation, IRemoteConfigFactory& factory,
                        engine::CoroutineScheduler* scheduler = nullptr);
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    // Awaits the new back-end's start, then reads every value once and raises "RemoteConfigInited".
    engine::Task SetImplementationAndInitAsync(std::unique_ptr<IRemoteConfig> remoteConfig);
    bool IsRemoteInitialized() const { return _implementation && _implementation->IsInitialized(); }
    IRemoteConfig* Implementation() const { return _implementation.get(); }

    template <class T>
    T TryGetValue(const std::string& id, T defaultValue) {
        if constexpr (std::is_same_v<T, int>) {
            return _intValueImplementation->TryGetValue(id, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return _floatValueImplementation->TryGetValue(id, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return _stringValueImplementation->TryGetValue(id, defaultValue);
        } else if constexpr (std::is_same_v<T, bool>) {
            return _boolValueImplementation->TryGetValue(id, defaultValue);
        } else {
            // Other types travel as JSON text; anything unreadable gives the default.
            const std::string text = _stringValueImplementation->TryGetValue(id, nlohmann::json(defaultValue).dump());
            const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_discarded() || json.is_null()) return defaultValue;
            try {
                return json.get<T>();
            } catch (const nlohmann::json::exception&) {
                return defaultValue;
            }
        }
    }

private:
    void SetAbTestingId(const EventPayload&);

    std::unique_ptr<IRemoteConfig> _implementation;
    std::unique_ptr<IRemoteConfig> _previous;  // kept while its start routine may still run
    std::unique_ptr<IRemoteConfigValueGetter<int>> _intValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter<float>> _floatValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter<std::string>> _stringValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter<bool>> _boolValueImplementation;
    engine::CoroutineScheduler* _scheduler;
};

}  // namespace game
