#include "appearance/AppearanceModule.h"

#include "appearance/ColorMorph.h"
#include "appearance/DirtAndScentMorph.h"
#include "appearance/EntityBuilder.h"
#include "appearance/PlayerBuilder.h"
#include "appearance/ScaleMorph.h"
#include "appearance/makeup/MakeupMorph.h"
#include "platform/object/ComponentRegistry.h"

namespace game {

void RegisterAppearanceComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EntityBuilder>("EntityBuilder");
    ComponentRegistry::Register<PlayerBuilder>("PlayerBuilder");
    ComponentRegistry::Register<ColorMorph>("ColorMorph");
    ComponentRegistry::Register<ScaleMorph>("ScaleMorph");
    ComponentRegistry::Register<AspectMorph>("AspectMorph");
    ComponentRegistry::Register<MakeupMorph>("MakeupMorph");
}

}  // namespace game
