/*
 * Carries push notices from a listener to log lines by way of the event bus. Each Raise method
 * turns an SDK call into a named event with a one-entry payload, and the manager's handlers
 * receive it by that name; the two classes hold no reference to each other. The manager is
 * subscribed from constructor to destructor, so events are logged even before Init, which starts
 * the service and sets the ready flag.
 */
#include "toolkit/rateus/PushNotificationManager.h"

#include <spdlog/spdlog.h>

#include "toolkit/events/EventsNameCreator.h"
#include "toolkit/startup/TavroGamesLoger.h"

namespace game {

namespace {

// Raising and subscribing both build the name here, which keeps the two sides matched.
std::string PushEventName(PushActionsEnum action) {
    return EventsNameCreator::GetName(GameLoopEnum::PushNotification, action);
}

// Adds or removes one handler. The method is a template argument because EventHandler::Of takes it
// at compile time; building the handler in one place gives both directions the same one.
template <auto Method>
void ForPushEvent(PushNotificationManager* manager, PushActionsEnum action, bool subscribe) {
    auto& bus = EventsObserver::Instance();
    const EventHandler handler = EventHandler::Of<Method>(manager);
    if (subscribe) {
        bus.SubscribeToEvent(PushEventName(action), handler);
    } else {
        bus.UnsubscribeFromEvent(PushEventName(action), handler);
    }
}

}  // namespace

void DummyPushNotificationService::Init() { TavroGamesLoger::DebugLog("DummyPushNotification: Init"); }

void DevToDevPushNotificationListener::RaisePushOpened(const std::string& message) {
    EventsObserver::Instance().RaiseEvent(PushEventName(PushActionsEnum::PushOpened), {{MessageKey, message}});
}

void DevToDevPushNotificationListener::RaisePushReceived(const std::string& message) {
    EventsObserver::Instance().RaiseEvent(PushEventName(PushActionsEnum::PushReceived), {{MessageKey, message}});
}

void DevToDevPushNotificationListener::RaisePushRegistered(bool success, const std::string& token) {
    // The outcome is carried by the event's name alone; the token goes along in both cases.
    EventsObserver::Instance().RaiseEvent(
        PushEventName(success ? PushActionsEnum::PushRegisteredSuccess : PushActionsEnum::PushRegisteredError),
        {{TokenKey, token}});
}

PushNotificationManager::PushNotificationManager()
    : _pushNotificationService(PushNotificationFactory::CreatePushNotificationService()) {
    ForPushEvent<&PushNotificationManager::OnPushOpened>(this, PushActionsEnum::PushOpened, true);
    ForPushEvent<&PushNotificationManager::OnPushReceived>(this, PushActionsEnum::PushReceived, true);
    ForPushEvent<&PushNotificationManager::OnPushRegisteredSuccess>(this, PushActionsEnum::PushRegisteredSuccess, true);
    ForPushEvent<&PushNotificationManager::OnPushRegisteredError>(this, PushActionsEnum::PushRegisteredError, true);
}

PushNotificationManager::~PushNotificationManager() {
    // Mirrors the constructor's four calls: a handler left on the bus would still point at the
    // destroyed manager.
    ForPushEvent<&PushNotificationManager::OnPushOpened>(this, PushActionsEnum::PushOpened, false);
    ForPushEvent<&PushNotificationManager::OnPushReceived>(this, PushActionsEnum::PushReceived, false);
    ForPushEvent<&PushNotificationManager::OnPushRegisteredSuccess>(this, PushActionsEnum::PushRegisteredSuccess,
                                                                    false);
    ForPushEvent<&PushNotificationManager::OnPushRegisteredError>(this, PushActionsEnum::PushRegisteredError, false);
}

void PushNotificationManager::Init() {
    _pushNotificationService->Init();
    // Set after the service's Init returns, so an Init that throws leaves the manager not ready.
    _isReady = true;
}

void PushNotificationManager::OnPushOpened(const EventPayload&) {
    spdlog::info("PushNotificationManager OnPushOpened");
}

void PushNotificationManager::OnPushReceived(const EventPayload&) {
    spdlog::info("PushNotificationManager OnPushReceived");
}

void PushNotificationManager::OnPushRegisteredSuccess(const EventPayload&) {
    spdlog::info("PushNotificationManager OnPushRegisteredSuccess");
}

void PushNotificationManager::OnPushRegisteredError(const EventPayload&) {
    spdlog::info("PushNotificationManager OnPushRegisteredError");
}

}  // namespace game
