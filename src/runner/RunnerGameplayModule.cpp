/*
 * Enters the gameplay components of the runner and home levels in the component registry, under
 * the fixed names that templates refer to. Changing a string here breaks the data that uses it.
 */
#include "runner/RunnerGameplayModule.h"

#include "platform/object/ComponentRegistry.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerHome.h"
#include "runner/home/PlayerMovement.h"
#include "runner/pets/PetRider.h"
#include "runner/pets/PetsHolder.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/rival/OpponentBase.h"

namespace game {

void RegisterRunnerGameplay() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlayerBase>("PlayerBase");
    ComponentRegistry::Register<OpponentBase>("OpponentBase");
    ComponentRegistry::Register<AIChoiceHandler>("AIChoiceHandler");
    ComponentRegistry::Register<PlayerHome>("PlayerHome");
    // Two classes are called PlayerMovement; the Home prefix keeps this one apart from the
    // runner's.
    ComponentRegistry::Register<homebuild::PlayerMovement>("HomePlayerMovement");
    ComponentRegistry::Register<PetRider>("PetRider");
    ComponentRegistry::Register<PetsHolder>("PetsHolder");
}

}  // namespace game
