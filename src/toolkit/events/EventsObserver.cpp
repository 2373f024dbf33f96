/*
 * Keeps a list of handlers per event name and calls them synchronously from RaiseEvent. Handlers
 * hold a bare owner pointer, so an owner has to unsubscribe before it is destroyed.
 */
#include "toolkit/events/EventsObserver.h"

namespace game {

EventsObserver& EventsObserver::Instance() {
    static EventsObserver instance;
    return instance;
}

void EventsObserver::SubscribeToEvent(const std::string& eventName, EventHandler action) {
    _listeners[eventName].registredActions.push_back(action);
}

void EventsObserver::UnsubscribeFromEvent(const std::string& eventName, EventHandler action) {
    auto it = _listeners.find(eventName);
    if (it == _listeners.end()) return;
    auto& actions = it->second.registredActions;
    // Searches from the back: removing A from [A, B, A] leaves [A, B]. The base of the next
    // reverse iterator is the forward position of the match, which erase needs.
    for (auto a = actions.rbegin(); a != actions.rend(); ++a) {
        if (*a == action) {
            actions.erase(std::next(a).base());
            return;
        }
    }
}

void EventsObserver::RaiseEvent(const std::string& eventName, const EventPayload& data) {
    ++_raises;
    auto it = _listeners.find(eventName);
    if (it == _listeners.end() || it->second.registredActions.empty()) return;
    // Handlers may subscribe or unsubscribe while being called: that changes only later raises.
    const std::vector<EventHandler> snapshot = it->second.registredActions;
    // Runs over the copy, so a handler removed during this raise is still called and its owner
    // must live until the raise ends.
    for (const EventHandler& handler : snapshot) handler(data);
}

void EventsObserver::RaiseEvent(const std::string& eventName) {
    static const EventPayload empty;
    RaiseEvent(eventName, empty);
}

size_t EventsObserver::HandlerCount(std::string_view eventName) const {
    auto it = _listeners.find(eventName);
    return it == _listeners.end() ? 0 : it->second.registredActions.size();
}

}  // namespace game
