// ComponentRegistry: component types by name, so templates and scenes can create them
// ("type": "Spinner"). Engine and game modules register their types once at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/object/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        Register(name, typeid(T), [] { return std::make_unique<T>(); });
    }
    static void Register(const std::string& name, const std::type_info& type, Factory factory);

    // Null when no type of that name was registered.
    static std::unique_ptr<Component> Create(const std::string& name);
    static bool Has(const std::string& name);
    // "" for unregistered types.
    static const std::string& NameOf(const Component& component);
    static std::vector<std::string> Names();
};

}  // namespace engine
