#include "runner/RunnerGameplayModule.h"

#include "platform/object/ComponentRegistry.h"
#include "runner/PlayerBase.h"
#include "runner/PlayerHome.h"
#include "runner/home/PlayerMovement.h"
#include "runner/rival/AIChoiceHandler.h"
#include "runner/rival/OpponentBase.h"

namespace game {

void RegisterRunnerGameplay() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PlayerBase>("PlayerBase");
    ComponentRegistry::Register<OpponentBase>("OpponentBase");
    ComponentRegistry::Register<AIChoiceHandler>("AIChoiceHandler");
    ComponentRegistry::Register<PlayerHome>("PlayerHome");
    ComponentRegistry::Register<homebuild::PlayerMovement>("HomePlayerMovement");
}

}  // namespace game
