// SingletonComponent<T>: a component base whose static Instance() is the T that woke up last
// (the T on the waking component's own object). A destroyed instance reads as null; a newer
// one replaces the older without destroying it.
//
//     class MoneyPanel : public SingletonComponent<MoneyPanel> { ... };
//     MoneyPanel* panel = MoneyPanel::Instance();
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace game {

template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() { return s_instance.Get(); }

    // Derived classes that override Awake call SingletonComponent<T>::Awake() first.
    void Awake() override { s_instance = GetComponent<T>(); }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace game
