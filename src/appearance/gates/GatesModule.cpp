/*
 * Makes the gate components available by name and puts the gate icons among the UI sprites.
 */
#include "appearance/gates/GatesModule.h"

#include "appearance/gates/BodyCustomizer.h"
#include "appearance/gates/ClothCustomizer.h"
#include "appearance/gates/ClothItem3D.h"
#include "appearance/gates/CustomizablesConfigurer.h"
#include "appearance/gates/DirtAndScentGate.h"
#include "appearance/gates/GateIcons.h"
#include "platform/object/ComponentRegistry.h"

namespace game {

void RegisterGateComponents() {
    using engine::ComponentRegistry;
    // Templates refer to components by these strings, so renaming one breaks the templates that
    // use it.
    ComponentRegistry::Register<ClothCustomizer>("ClothCustomizer");
    ComponentRegistry::Register<BodyCustomizer>("BodyCustomizer");
    ComponentRegistry::Register<AspectCustomizer>("AspectCustomizer");
    ComponentRegistry::Register<ClothItem3D>("ClothItem3D");
    ComponentRegistry::Register<CustomizablesConfigurer>("CustomizablesConfigurer");
    // Draws every icon at once, so the texture store must be ready before this function is called.
    GateIcons::RegisterAsSprites();
}

}  // namespace game
