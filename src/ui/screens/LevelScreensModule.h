// The level screens' registration (the in-game, win and lose screens and the rating display's
// view, by the names their templates use; called once from the game module) and the few helpers
// those screens share: the level being played, its hint texts and the click effect.
#pragma once

#include "core/data/LevelsStorage.h"

namespace game {

void RegisterLevelScreens();

namespace ui {

// The scene's level (GameSceneControl); a regular two-road level when there is no scene.
LevelMetaData CurrentLevelMeta();
// The hint texts of the level's type and track in the player's language; empty texts (logged)
// when there is no storage.
LevelHint LevelHintFor(const LevelMetaData& levelMeta);
// "LEVEL n" ("Level.Label") with the level-load service's loop index (1 without the service).
std::string LevelLabelText();
// A selection haptic and the Click sound.
void PlayClickEffect();

}  // namespace ui
}  // namespace game
