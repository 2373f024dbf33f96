/*
 * Turns a tracker value into text by a linear search of the name table in the header.
 */
#include "toolkit/settings/TrackersEnum.h"

namespace game {

std::string ValueName(TrackersEnum value) {
    for (const auto& [v, name] : engine::EnumNames<TrackersEnum>::values) {
        if (v == value) return name;
    }
    // A value without a row, such as 5, comes back as "5" instead of failing.
    return std::to_string(static_cast<int>(value));
}

}  // namespace game
