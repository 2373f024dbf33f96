/*
 * Chooses between two families of value getters by a single flag fixed at construction. Each call
 * makes a new getter that the caller owns; the back-end pointer is only passed along, never owned
 * or used here.
 */
#include "toolkit/remoteconfig/RemoteConfigFactory.h"

#include "toolkit/remoteconfig/RemoteConfigValueGetters.h"
#include "toolkit/settings/SDKSettings.h"

namespace game {

// The settings are read once, so a later change to them does not affect this factory.
RemoteConfigFactory::RemoteConfigFactory(const engine::RemoteConfigBackend* backend)
    : RemoteConfigFactory(SDKSettings::Instance().remoteConfigSettings().Has(RemoteConfigSettings::GameAnalytics),
                          backend) {}

std::unique_ptr<IRemoteConfigValueGetter<int>> RemoteConfigFactory::CreateGetIntValue() {
    if (_gameAnalytics) return std::make_unique<GAIntValue>(_backend);
    // One DummyValue class serves all four value types, since it converts to each getter
    // interface.
    return std::make_unique<DummyValue>();
}

std::unique_ptr<IRemoteConfigValueGetter<float>> RemoteConfigFactory::CreateGetFloatValue() {
    if (_gameAnalytics) return std::make_unique<GAFloatValue>(_backend);
    return std::make_unique<DummyValue>();
}

std::unique_ptr<IRemoteConfigValueGetter<std::string>> RemoteConfigFactory::CreateGetStringValue() {
    if (_gameAnalytics) return std::make_unique<GAStringValue>(_backend);
    return std::make_unique<DummyValue>();
}

std::unique_ptr<IRemoteConfigValueGetter<bool>> RemoteConfigFactory::CreateGetBoolValue() {
    if (_gameAnalytics) return std::make_unique<GABoolValue>(_backend);
    return std::make_unique<DummyValue>();
}

// Ignores the flag and gives the dummy in either case.
std::unique_ptr<DummyValue> RemoteConfigFactory::CreateGetDummyValue() { return std::make_unique<DummyValue>(); }

}  // namespace game
