/*
 * Connects one back-end to the typed getters and refreshes RemoteConfigValues when the back-end
 * reports an update. The getters are made once and stay the same when the back-end is switched.
 */
#include "toolkit/remoteconfig/RemoteConfigManager.h"

#include "platform/object/World.h"
#include "toolkit/analytics/DesignEvent.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/remoteconfig/RemoteConfigValues.h"

namespace game {

RemoteConfigManager::RemoteConfigManager(std::unique_ptr<IRemoteConfig> implementation, IRemoteConfigFactory& factory,
                                         engine::CoroutineScheduler* scheduler)
    : _implementation(std::move(implementation)),
      _scheduler(scheduler ? scheduler : &engine::World::Current().coroutines()) {
    // Subscribed before the start below, because a back-end may raise the event from within
    // InitAsync.
    EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                EventHandler::Of<&RemoteConfigManager::SetAbTestingId>(this));
    _scheduler->Start(_implementation->InitAsync(), this);
    _intValueImplementation = factory.CreateGetIntValue();
    _floatValueImplementation = factory.CreateGetFloatValue();
    _stringValueImplementation = factory.CreateGetStringValue();
    _boolValueImplementation = factory.CreateGetBoolValue();
}

RemoteConfigManager::~RemoteConfigManager() {
    EventsObserver::Instance().UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                    EventHandler::Of<&RemoteConfigManager::SetAbTestingId>(this));
    // Stops the start routine while the back-end it runs on still exists; members are destroyed
    // only after this body.
    _scheduler->StopAllFor(this);
    // Clears the shared pointer only if it is this manager, so one set since then stays.
    if (RemoteConfigValues::Manager() == this) RemoteConfigValues::SetManager(nullptr);
}

engine::Task RemoteConfigManager::SetImplementationAndInitAsync(std::unique_ptr<IRemoteConfig> remoteConfig) {
    // A second switch destroys the back-end kept by the first.
    _previous = std::move(_implementation);
    _implementation = std::move(remoteConfig);
    co_await _implementation->InitAsync();
    // Values are read before the event, so its listeners find them up to date.
    RemoteConfigValues::Init();
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigInited));
}

void RemoteConfigManager::SetAbTestingId(const EventPayload&) {
    // Has to come first, as the group is taken from the values it reads.
    RemoteConfigValues::Init();
    DesignEvent::ABTestingGroup = RemoteConfigValues::ab_testing();
}

}  // namespace game
