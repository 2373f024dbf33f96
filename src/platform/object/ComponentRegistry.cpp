/*
 * Maps names to factories, for creating components, and C++ types back to names, for reporting
 * them; Register fills both maps, and the lookups read them.
 */
#include "platform/object/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {

namespace {
struct Factories {
    std::map<std::string, ComponentRegistry::Factory> factories;
    std::unordered_map<std::type_index, std::string> names;
};
Factories& Get() {
    // Built on first use, so a Register call that runs during static initialisation still finds
    // the maps constructed.
    static Factories registry;
    return registry;
}
}  // namespace

void ComponentRegistry::Register(const std::string& name, const std::type_info& type, Factory factory) {
    // Registering a name again replaces its factory.
    Get().factories[name] = std::move(factory);
    Get().names[std::type_index(type)] = name;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Get().factories.find(name);
    return it == Get().factories.end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& name) { return Get().factories.count(name) != 0; }

const std::string& ComponentRegistry::NameOf(const Component& component) {
    static const std::string empty;
    // typeid on a polymorphic reference gives the dynamic type, so a base reference still finds
    // the derived name.
    auto it = Get().names.find(std::type_index(typeid(component)));
    return it == Get().names.end() ? empty : it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, _] : Get().factories) names.push_back(name);
    return names;
}

}  // namespace engine
