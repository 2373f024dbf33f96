/*
 * Enters the road components in the engine's component registry, each under a fixed string. The
 * string is separate from the C++ class name: renaming a class leaves its key as it was, while
 * changing a string breaks templates and scenes that still use the old one.
 */
#include "runner/road/RoadElementsModule.h"

#include "platform/object/ComponentRegistry.h"
#include "runner/road/FairyHelper.h"
#include "runner/road/Finish.h"
#include "runner/road/Location.h"
#include "runner/road/Money.h"
#include "runner/road/Movers.h"
#include "runner/road/Obstacle.h"
#include "runner/road/Zombie.h"

namespace game {

// A new road component needs its own line here before templates and scenes can name it.
void RegisterRoadElements() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Obstacle>("Obstacle");
    ComponentRegistry::Register<Money>("Money");
    ComponentRegistry::Register<Finish>("Finish");
    ComponentRegistry::Register<Zombie>("Zombie");
    ComponentRegistry::Register<FairyHelper>("FairyHelper");
    ComponentRegistry::Register<Location>("Location");
    ComponentRegistry::Register<InARowMovers>("InARowMovers");
    ComponentRegistry::Register<Rotator>("Rotator");
    ComponentRegistry::Register<Mover>("Mover");
    ComponentRegistry::Register<Scaler>("Scaler");
    ComponentRegistry::Register<LookAtMover>("LookAtMover");
    ComponentRegistry::Register<Motioner>("Motioner");
}

}  // namespace game
