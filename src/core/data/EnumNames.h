// GAME_ENUM_NAMES: gives an enumeration its value names, so configuration assets may write
// "Regular" where the saved progress stores 0. Use at global scope after the enum.
#pragma once

#include <utility>

#include "platform/assets/Reflection.h"

#define GAME_ENUM_NAMES(E, ...)                                              \
    template <>                                                              \
    struct engine::EnumNames<E> {                                            \
        using V = E;                                                         \
        static constexpr std::pair<E, const char*> values[] = {__VA_ARGS__}; \
    }
#define GAME_ENUM_VALUE(name) std::pair<V, const char*>(V::name, #name)
