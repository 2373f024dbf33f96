// Event<Args...>: a multicast callback list. Subscribe returns a Subscription that removes the
// handler when it is reset or destroyed, so a component unsubscribes simply by owning its
// subscriptions. Raising is synchronous and in subscription order; a handler may subscribe or
// unsubscribe (itself or others) while the event is being raised: handlers removed during the
// raise are skipped, handlers added during the raise are first called on the next raise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list, uint64_t id) : _list(std::move(list)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (_id != 0) {
            if (auto list = _list.lock()) list->Remove(_id);
        }
        _list.reset();
        _id = 0;
    }
    bool Active() const { return _id != 0 && !_list.expired(); }

private:
    std::weak_ptr<detail::EventListBase> _list;
    uint64_t _id = 0;
};

// A bag of subscriptions owned by one subscriber; `subs += event.Subscribe(...)`.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription) {
        _items.push_back(std::move(subscription));
        return *this;
    }
    void Clear() { _items.clear(); }
    size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _list(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const uint64_t id = ++_list->nextId;
        _list->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(_list, id);
    }

    void Raise(Args... args) {
        // Keep the list alive even if a handler destroys the event's owner.
        std::shared_ptr<List> list = _list;
        const size_t count = list->entries.size();
        ++list->raiseDepth;
        for (size_t i = 0; i < count && i < list->entries.size(); ++i) {
            if (list->entries[i].id == 0) continue;  // removed during this raise
            // Hold the handler itself: a handler that subscribes may reallocate the vector.
            std::shared_ptr<Handler> handler = list->entries[i].handler;
            (*handler)(args...);
        }
        if (--list->raiseDepth == 0) list->Compact();
    }

    void operator()(Args... args) { Raise(args...); }

    size_t HandlerCount() const {
        size_t n = 0;
        for (const auto& e : _list->entries) n += e.id != 0;
        return n;
    }

    // Drops every handler; their subscriptions become inert.
    void Clear() {
        for (auto& e : _list->entries) e.id = 0;
        _list->dirty = true;
        if (_list->raiseDepth == 0) _list->Compact();
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct List : detail::EventListBase {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int raiseDepth = 0;
        bool dirty = false;

        void Remove(uint64_t id) override {
            for (auto& e : entries) {
                if (e.id == id) {
                    e.id = 0;
                    dirty = true;
                    break;
                }
            }
            if (raiseDepth == 0) Compact();
        }
        void Compact() {
            if (!dirty) return;
            std::erase_if(entries, [](const Entry& e) { return e.id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<List> _list;
};

}  // namespace engine
