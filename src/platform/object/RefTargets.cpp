/*
 * Keeps one picker function per Ref target type, in a map created on first use; registering a type
 * again replaces its picker.
 */
#include "platform/object/RefTargets.h"

#include <unordered_map>

namespace engine {

static std::unordered_map<std::type_index, RefPicker>& Pickers() {
    static std::unordered_map<std::type_index, RefPicker> pickers;
    return pickers;
}

void RefTargets::Register(const std::type_info& type, RefPicker picker) { Pickers()[type] = picker; }

RefPicker RefTargets::Find(const std::type_info& type) {
    auto it = Pickers().find(type);
    return it == Pickers().end() ? nullptr : it->second;
}

}  // namespace engine
