// Collider registry, world-box refresh and body lookup; BoxCollider fields.
#include "platform/physics/Collider.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SwapRegistry.h"

namespace engine {

namespace {
using ColliderRegistry = SwapRegistry<Collider>;
uint64_t g_registryVersion = 1;
}  // namespace

const std::vector<Collider*>& Collider::All() { return ColliderRegistry::All(); }
uint64_t Collider::RegistryVersion() { return g_registryVersion; }

Collider::~Collider() { Unregister(); }

void Collider::OnEnable() {
    if (ColliderRegistry::Add(this, _registryIndex)) ++g_registryVersion;
    // A collider that reappears starts afresh: its move while away is a teleport, not a sweep.
    _hasLastStep = false;
    _bodyGeneration = 0;
    SyncWorldBox();
}

void Collider::OnDisable() { Unregister(); }

void Collider::Unregister() {
    if (ColliderRegistry::Remove(_registryIndex)) ++g_registryVersion;
}

Rigidbody* Collider::attachedBody() const {
    const uint64_t generation = Rigidbody::Generation();
    if (_bodyGeneration != generation) {
        _bodyGeneration = generation;
        _body = nullptr;
        // Nearest enabled body on this object or an ancestor (GetComponentInParent ignores the
        // enabled switch, and a disabled body must not count).
        for (const Transform* t = &transform(); t && !_body; t = t->parent()) {
            for (const auto& c : t->gameObject().components()) {
                auto* body = dynamic_cast<Rigidbody*>(c.get());
                if (body && body->isActiveAndEnabled()) {
                    _body = body;
                    break;
                }
            }
        }
    }
    return _body.Get();
}

void Collider::SyncWorldBox() {
    Vector3 localCenter;
    Vector3 localSize;
    LocalBox(localCenter, localSize);
    const Matrix4& m = transform().localToWorldMatrix();
    if (m == _syncedMatrix && localCenter == _syncedCenter && localSize == _syncedSize) return;
    _syncedMatrix = m;
    _syncedCenter = localCenter;
    _syncedSize = localSize;
    _worldBox = OrientedBox::FromMatrix(m, localCenter, localSize);
    _bounds = _worldBox.Bounds();
}

bool Collider::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance,
                       Vector3& normal) {
    SyncWorldBox();
    return RaycastBox(_worldBox, origin, direction, maxDistance, distance, normal);
}

void Collider::Fields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger);
    v.Field("center", center);
}

void BoxCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v.Field("size", size);
}

}  // namespace engine
