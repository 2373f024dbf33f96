// The value getters: GameAnalytics ones read our remote-configuration back-end and parse its
// strings strictly; DummyValue answers every question with the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/remoteconfig/IRemoteConfig.h"

namespace engine {
class RemoteConfigBackend;
}

namespace game {

// Strict readings of remote strings; nullopt when the text is not exactly one value of the type
// (surrounding spaces allowed).
class RemoteValueParser {
public:
    static std::optional<int> ParseInt(std::string_view text);
    // "." is the decimal separator; non-finite values are refused.
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" / "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);
};

class RemoteValueException {
public:
    // "[" + className + "] incorrect Id " + message + " id: " + id, for the toolkit logger.
    static std::string Show(const std::string& className, const std::string& message, const std::string& id);
};

template <class T>
class GAValue : public IRemoteConfigValueGetter<T> {
public:
    explicit GAValue(const engine::RemoteConfigBackend* backend) : _backend(backend) {}
    T TryGetValue(const std::string& id, T defaultValue) override;

private:
    const engine::RemoteConfigBackend* _backend;
};

using GAIntValue = GAValue<int>;
using GAFloatValue = GAValue<float>;
using GAStringValue = GAValue<std::string>;
using GABoolValue = GAValue<bool>;

class DummyValue final : public IRemoteConfigValueGetter<int>,
                         public IRemoteConfigValueGetter<float>,
                         public IRemoteConfigValueGetter<std::string>,
                         public IRemoteConfigValueGetter<bool> {
public:
    int TryGetValue(const std::string&, int defaultValue) override { return defaultValue; }
    float TryGetValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string TryGetValue(const std::string&, std::string defaultValue) override { return defaultValue; }
    bool TryGetValue(const std::string&, bool defaultValue) override { return defaultValue; }
};

}  // namespace game
