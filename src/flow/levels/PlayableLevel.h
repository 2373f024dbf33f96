// PlayableLevel: finds a level that can be played when the saved one cannot (its level file or its
// road template missing or damaged after the content was checked at build time), so
// the game plays on with the next level that loads instead of sitting in an empty scene.
#pragma once

#include <string>
#include <vector>

#include "core/data/LevelsStorage.h"

namespace game {

// A level passed over: the file at fault and what is wrong with it.
struct LevelFault {
    int levelIndex = 0;
    std::string file;
    std::string problem;
};

// The first level at `from` or after it in list order, wrapping once round the list, whose files
// all load; -1 when none does. Every level passed over adds its fault to `faults`.
int FindPlayableLevel(const LevelsStorage& levels, int from, std::vector<LevelFault>& faults);

// The one line the player is shown for `fault`.
std::string DescribeForPlayer(const LevelFault& fault);

}  // namespace game
