// Ref<T>: a weak handle to a scene object or component. It never keeps its target alive and
// reads as null once the target has been freed, so "an instance that no longer exists counts as
// none" holds everywhere. Hold other objects as Ref; raw pointers only for the length of a call.
#pragma once

#include <type_traits>

#include "platform/object/Object.h"

namespace engine {

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : _id(object ? object->Id() : ObjectId{}) {}

    Object* GetObject() const { return ObjectTable::Resolve(_id); }
    void SetObject(const Object* object) { _id = object ? object->Id() : ObjectId{}; }
    void Reset() { _id = {}; }
    ObjectId Id() const { return _id; }

    // True when nothing was ever assigned (as opposed to an assigned target that has died).
    bool IsUnassigned() const { return _id.index == 0; }

protected:
    ObjectId _id;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(AsObject(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* object = GetObject();
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    static const Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

}  // namespace engine
