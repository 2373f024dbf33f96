/*
 * Translates between enumeration values and names by scanning the listed pairs in order; where
 * pairs share a value or name, the first wins.
 */
#include "platform/assets/Reflection.h"

#include <cstring>

namespace engine {

const char* EnumInfo::NameOf(int64_t value) const {
    for (const auto& [v, n] : values) {
        if (v == value) return n;
    }
    return nullptr;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [v, n] : values) {
        if (name == n) return v;
    }
    return std::nullopt;
}

}  // namespace engine
