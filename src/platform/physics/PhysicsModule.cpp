// Registration of the physics component types and asset kinds.
#include "platform/physics/PhysicsModule.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/object/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    AssetCatalog::Register<PhysicsSettings>("Physics/");
}

}  // namespace engine
