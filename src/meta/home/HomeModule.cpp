/*
 * Ties the names used by scenes and templates to the house's component types, and has to run
 * before any of them is created.
 */
#include "meta/home/HomeModule.h"

#include "meta/home/Door.h"
#include "meta/home/FillItem.h"
#include "meta/home/ObjectItem.h"
#include "meta/home/ObjectsHolder.h"
#include "meta/home/Room.h"
#include "meta/home/RoomsHolder.h"
#include "platform/object/ComponentRegistry.h"

namespace game::homebuild {

void RegisterHomeComponents() {
    using engine::ComponentRegistry;
    // Scene and template data refer to these strings, so renaming a class must not change its
    // string.
    ComponentRegistry::Register<RoomsHolder>("RoomsHolder");
    ComponentRegistry::Register<Room>("Room");
    ComponentRegistry::Register<Door>("Door");
    ComponentRegistry::Register<ObjectsHolder>("ObjectsHolder");
    ComponentRegistry::Register<ObjectItem>("ObjectItem");
    ComponentRegistry::Register<FillItem>("FillItem");
}

}  // namespace game::homebuild
