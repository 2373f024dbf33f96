// EventsObserver: the toolkit's in-process bus. Managers subscribe handlers by event name and
// raise events with a payload map; a raise calls the handlers that were subscribed when it
// began, in subscription order. A handler is its owner object plus a member function, so a
// freshly made handler of the same owner and method equals (and unsubscribes) an earlier one:
//     EventsObserver::Instance().SubscribeToEvent("Win", EventHandler::Of<&RateUsManager::OnWin>(this));
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Values by key (ObservableEventKeys); int, bool, std::string, enum values or SDK records.
using EventPayload = std::map<std::string, std::any>;

class EventHandler {
public:
    template <auto Method, class T>
    static EventHandler Of(T* owner) {
        return EventHandler(owner, &Call<T, Method>);
    }

    void operator()(const EventPayload& data) const { _invoke(_owner, data); }
    bool operator==(const EventHandler& other) const { return _owner == other._owner && _invoke == other._invoke; }
    const void* Owner() const { return _owner; }

private:
    using Invoke = void (*)(void*, const EventPayload&);
    EventHandler(void* owner, Invoke invoke) : _owner(owner), _invoke(invoke) {}

    template <class T, auto Method>
    static void Call(void* owner, const EventPayload& data) {
        (static_cast<T*>(owner)->*Method)(data);
    }

    void* _owner;
    Invoke _invoke;
};

struct EventData {
    std::vector<EventHandler> registredActions;
};

class EventsObserver {
public:
    static EventsObserver& Instance();

    void SubscribeToEvent(const std::string& eventName, EventHandler action);
    // Removes the most recently added equal handler; unknown names and handlers are ignored.
    void UnsubscribeFromEvent(const std::string& eventName, EventHandler action);
    void RaiseEvent(const std::string& eventName, const EventPayload& data);
    void RaiseEvent(const std::string& eventName);

    // One entry per name ever subscribed.
    const std::map<std::string, EventData, std::less<>>& listenersDictionary() const { return _listeners; }
    size_t HandlerCount(std::string_view eventName) const;
    // Raises so far, heard or not.
    uint64_t RaiseCount() const { return _raises; }

    // A typed read of a payload value; `fallback` when absent or of another type.
    template <class T>
    static T Get(const EventPayload& data, const std::string& key, T fallback = {}) {
        auto it = data.find(key);
        if (it == data.end()) return fallback;
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        return fallback;
    }

private:
    std::map<std::string, EventData, std::less<>> _listeners;
    uint64_t _raises = 0;
};

}  // namespace game
