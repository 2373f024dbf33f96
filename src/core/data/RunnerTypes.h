// Enumerations of the runner's world: the location decorations a road can wear.
#pragma once

#include "core/data/EnumNames.h"

namespace game {

enum class LocationID { Unset = 0, WinterForest = 1, LightForest = 2, Clouds = 3, Stones = 4, Lava = 5, Underwater = 6 };

}  // namespace game

GAME_ENUM_NAMES(game::LocationID, GAME_ENUM_VALUE(Unset), GAME_ENUM_VALUE(WinterForest), GAME_ENUM_VALUE(LightForest),
                GAME_ENUM_VALUE(Clouds), GAME_ENUM_VALUE(Stones), GAME_ENUM_VALUE(Lava), GAME_ENUM_VALUE(Underwater));
