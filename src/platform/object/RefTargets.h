// How a path in a template or scene becomes the object a Ref<T> field holds: the field's
// visit registers, per target type, a function that picks the target (the game object, its
// transform or its first component of that type) from the game object the path names.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/object/Object.h"

namespace engine {

using RefPicker = Object* (*)(Object* gameObject);

// Defined in GameObject.h, so that the object model stays out of the reflection header.
template <class T>
Object* PickRefTarget(Object* gameObject);

class RefTargets {
public:
    static void Register(const std::type_info& type, RefPicker picker);
    // Null when no Ref field of that target type was ever visited.
    static RefPicker Find(const std::type_info& type);

    template <class T>
    static void Ensure() {
        static const bool registered = (Register(typeid(T), &PickRefTarget<T>), true);
        (void)registered;
    }
};

}  // namespace engine
