// The remote-configuration seams: a back-end (IRemoteConfig), a typed value getter per value
// type (IRemoteConfigValueGetter<T>) and the factory that picks the getters.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Coroutine.h"

namespace game {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // Raises "RemoteConfigUpdated" with an empty payload.
    virtual void RaiseEventConfigUpdated();
    virtual engine::Task InitAsync() = 0;
    virtual bool IsInitialized() const = 0;
};

template <class T>
class IRemoteConfigValueGetter {
public:
    virtual ~IRemoteConfigValueGetter() = default;
    // Never throws: anything missing or unreadable gives `defaultValue`.
    virtual T TryGetValue(const std::string& id, T defaultValue) = 0;
};

class DummyValue;

class IRemoteConfigFactory {
public:
    virtual ~IRemoteConfigFactory() = default;
    virtual std::unique_ptr<IRemoteConfigValueGetter<int>> CreateGetIntValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter<float>> CreateGetFloatValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter<std::string>> CreateGetStringValue() = 0;
    virtual std::unique_ptr<IRemoteConfigValueGetter<bool>> CreateGetBoolValue() = 0;
    virtual std::unique_ptr<DummyValue> CreateGetDummyValue() = 0;
};

}  // namespace game
