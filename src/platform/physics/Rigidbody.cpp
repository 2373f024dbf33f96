// Rigidbody registry and fields.
#include "platform/physics/Rigidbody.h"

#include "platform/object/GameObject.h"

namespace engine {

namespace {
std::vector<Rigidbody*>& Registry() {
    static std::vector<Rigidbody*> bodies;
    return bodies;
}
// Starts above 0 so that a collider's zero cache stamp always means "resolve".
uint64_t g_generation = 1;
}  // namespace

const std::vector<Rigidbody*>& Rigidbody::All() { return Registry(); }
uint64_t Rigidbody::Generation() { return g_generation; }

Rigidbody::~Rigidbody() { Unregister(); }

void Rigidbody::MovePosition(const Vector3& position) { transform().SetPosition(position); }

void Rigidbody::OnEnable() {
    if (_registryIndex < 0) {
        _registryIndex = static_cast<int32_t>(Registry().size());
        Registry().push_back(this);
    }
    ++g_generation;
}

void Rigidbody::OnDisable() {
    Unregister();
    ++g_generation;
}

void Rigidbody::Unregister() {
    if (_registryIndex < 0) return;
    auto& list = Registry();
    const auto i = static_cast<size_t>(_registryIndex);
    list[i] = list.back();
    list[i]->_registryIndex = _registryIndex;
    list.pop_back();
    _registryIndex = -1;
    ++g_generation;
}

void Rigidbody::Fields(FieldVisitor& v) {
    v.Field("isKinematic", isKinematic);
    v.Field("useGravity", useGravity);
    v.Field("velocity", velocity);
}

}  // namespace engine
