/*
 * Starts each remote-configuration back-end and announces new values through one shared event,
 * which reaches listeners by way of EventsObserver. Being initialized and having values are
 * separate matters: a back-end can set its flag at once and raise the event later, or not at all.
 */
#include "toolkit/remoteconfig/RemoteConfigBackends.h"

#include "platform/object/World.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/remoteconfig/RemoteConfigBackend.h"
#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/events/EventsObserver.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

void IRemoteConfig::RaiseEventConfigUpdated() {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated));
}

GameAnalyticsRemoteConfig::GameAnalyticsRemoteConfig(engine::RemoteConfigBackend* backend,
                                                     engine::CoroutineScheduler* scheduler)
    : _backend(backend), _scheduler(scheduler) {}

// The readiness watch uses this object's members, so it must stop before they go. The scheduler is
// null if none was passed and InitAsync never ran.
GameAnalyticsRemoteConfig::~GameAnalyticsRemoteConfig() {
    if (_scheduler) _scheduler->StopAllFor(this);
}

bool GameAnalyticsRemoteConfig::IsConfigReady() const { return _backend && _backend->IsReady(); }

engine::Task GameAnalyticsRemoteConfig::InitAsync() {
    _initialized = true;
    // Our analytics SDK serves its remote values from the remote-configuration service.
    if (_backend) _backend->Start(engine::Time::unscaledTime());
    // The world is looked up only here, so the object can be constructed before there is one.
    if (!_scheduler) _scheduler = &engine::World::Current().coroutines();
    _scheduler->Start(CheckForConfigUpdate(), this);
    co_return;
}

engine::Task GameAnalyticsRemoteConfig::CheckForConfigUpdate() {
    // Asks once a second; the wait after the first "ready" answer lets the values settle.
    bool ready = false;
    // Checks at about 0, 1, 2 and 3 s: values ready at 2.5 s are seen at 3 s and announced at 4 s.
    // Without a back-end the loop runs until the destructor stops it.
    while (!ready) {
        ready = IsConfigReady();
        co_await engine::WaitForSecondsRealtime{1.0};
    }
    RaiseEventConfigUpdated();
}

engine::Task DummyRemoteConfig::InitAsync() {
    _initialized = true;
    RaiseEventConfigUpdated();
    TavroGamesLoger::DebugLog("[Dummy Inited DummyTempRemoteConfig]");
    co_return;
}

// Completes at once but raises no event.
engine::Task NoInternetRemoteConfig::InitAsync() { co_return; }

engine::Task FirebaseRemoteConfig::InitAsync() {
    // Whoever awaits this stays suspended, so a manager switched to it does not get as far as
    // raising RemoteConfigInited.
    co_await engine::WaitUntil{[] { return false; }};
}

engine::Event<> DevToDevRemoteConfigListener::OnConfigUpdated;

engine::Task DevToDevRemoteConfig::InitAsync() {
    // The callback captures this, so the subscription is kept in a member and not dropped on
    // return.
    _updated = DevToDevRemoteConfigListener::OnConfigUpdated.Subscribe([this] { RaiseEventConfigUpdated(); });
    _initialized = true;
    co_return;
}

engine::Task QuendaRemoteConfig::InitAsync() {
    _initialized = true;
    co_return;
}

}  // namespace game
