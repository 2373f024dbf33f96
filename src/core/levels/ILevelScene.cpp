/*
 * Looks up the level scene object in the current world, null without a world.
 */
#include "core/levels/ILevelScene.h"

#include "platform/object/World.h"

namespace game {

const ILevelScene* ILevelScene::Current() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindObjectOfType<ILevelScene>() : nullptr;
}

}  // namespace game
