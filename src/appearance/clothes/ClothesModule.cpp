/*
 * Ties each clothing component class to the string that names it in templates and scenes. A
 * renamed string must be changed in that data too, and registration has to happen before anything
 * looks these names up.
 */
#include "appearance/clothes/ClothesModule.h"

#include "appearance/clothes/ClothProvider.h"
#include "appearance/clothes/ClothProviderSaver.h"
#include "appearance/clothes/PartsAddMorph.h"
#include "appearance/clothes/SkinItem.h"
#include "appearance/clothes/SkinProvider.h"
#include "platform/object/ComponentRegistry.h"

namespace game {

void RegisterClothesComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ClothProvider>("ClothProvider");
    ComponentRegistry::Register<ClothProviderSaver>("ClothProviderSaver");
    ComponentRegistry::Register<SkinItem>("SkinItem");
    ComponentRegistry::Register<ClothSkinItem>("ClothSkinItem");
    ComponentRegistry::Register<SkinProvider>("SkinProvider");
    ComponentRegistry::Register<PartsAddMorph>("PartsAddMorph");
}

}  // namespace game
