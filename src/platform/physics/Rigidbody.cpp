// Rigidbody registry and fields.
#include "platform/physics/Rigidbody.h"

#include "platform/object/GameObject.h"
#include "platform/physics/SwapRegistry.h"

namespace engine {

namespace {
using BodyRegistry = SwapRegistry<Rigidbody>;
// Starts above 0 so that a collider's zero cache stamp always means "resolve".
uint64_t g_generation = 1;
}  // namespace

const std::vector<Rigidbody*>& Rigidbody::All() { return BodyRegistry::All(); }
uint64_t Rigidbody::Generation() { return g_generation; }

// Leaves the registry so that All() holds no pointer to a destroyed body; does nothing more if
// OnDisable() already removed it.
Rigidbody::~Rigidbody() { Unregister(); }

void Rigidbody::MovePosition(const Vector3& position) { transform().SetPosition(position); }

void Rigidbody::OnEnable() {
    // The registry stores the address of _registryIndex and rewrites it when another body's
    // removal moves this one to a new slot.
    BodyRegistry::Add(this, _registryIndex);
    ++g_generation;
}

void Rigidbody::OnDisable() {
    Unregister();
    ++g_generation;
}

// Remove() resets the index to -1, so a second call changes neither the registry nor the
// generation.
void Rigidbody::Unregister() {
    if (BodyRegistry::Remove(_registryIndex)) ++g_generation;
}

void Rigidbody::Fields(FieldVisitor& v) {
    v.Field("isKinematic", isKinematic);
    v.Field("useGravity", useGravity);
    v.Field("velocity", velocity);
}

}  // namespace engine
