/*
 * Registers the appearance components under their names in the engine's ComponentRegistry, so that
 * they can be found by name.
 */
#include "appearance/AppearanceModule.h"

#include "appearance/ColorMorph.h"
#include "appearance/DirtAndScentMorph.h"
#include "appearance/EntityBuilder.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/ScaleMorph.h"
#include "appearance/makeup/MakeupMirror.h"
#include "appearance/makeup/MakeupMorph.h"
#include "appearance/makeup/MakeupToolMove.h"
#include "appearance/pets/Pet.h"
#include "appearance/pets/PetClothProvider.h"
#include "appearance/pets/PetController.h"
#include "platform/object/ComponentRegistry.h"

namespace game {

// Has to run before one of these names is looked up. Type and name are given separately, so
// renaming a class leaves its registered name unchanged until the string is edited too.
void RegisterAppearanceComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EntityBuilder>("EntityBuilder");
    ComponentRegistry::Register<PlayerBuilder>("PlayerBuilder");
    ComponentRegistry::Register<ColorMorph>("ColorMorph");
    ComponentRegistry::Register<ScaleMorph>("ScaleMorph");
    // No include above bears this type's name; it comes in through one of the other headers.
    ComponentRegistry::Register<AspectMorph>("AspectMorph");
    ComponentRegistry::Register<MakeupMorph>("MakeupMorph");
    ComponentRegistry::Register<MakeupMirror>("MakeupMirror");
    ComponentRegistry::Register<MakeupToolMove>("MakeupToolMove");
    ComponentRegistry::Register<Pet>("Pet");
    ComponentRegistry::Register<PetController>("PetController");
    ComponentRegistry::Register<PetClothProvider>("PetClothProvider");
}

}  // namespace game
