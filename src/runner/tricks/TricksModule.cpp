// Registration of the trick components under the names templates use.
#include "runner/tricks/TricksModule.h"

#include "platform/object/ComponentRegistry.h"
#include "runner/tricks/BonusRoad.h"
#include "runner/tricks/MoveHelper.h"
#include "runner/tricks/TrickZone.h"

namespace game {

void RegisterTrickComponents() {
    engine::ComponentRegistry::Register<TrickZone>("TrickZone");
    engine::ComponentRegistry::Register<BonusRoad>("BonusRoad");
    engine::ComponentRegistry::Register<MoveHelper>("MoveHelper");
}

}  // namespace game
